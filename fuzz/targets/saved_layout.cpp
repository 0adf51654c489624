/*
 * Parses arbitrary bytes as a saved jigsaw board, checks the board's rules, then writes it out and
 * parses it again. The second board must match the first, so that saving and loading do not alter
 * a game.
 */
#include "jigsaw/saved_layout.h"

#include <cmath>

#include "fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

using namespace jigsaw::layout_format;

std::string checked(const jigsaw::ParsedLayout& layout) {
    const int n = layout.boardSize;
    if (n < smallestBoard || n > largestBoard) return "a board of " + std::to_string(n) + " a side";
    if (layout.pieces.size() != static_cast<size_t>(n) * n) return "a piece count that is not the board's";
    for (const jigsaw::SavedPiece& p : layout.pieces) {
        if (p.name.size() != 4 || p.name.find_first_not_of("RUI") != std::string::npos) return "a bad name: " + p.name;
        // Written as a negated "within reach" so that a NaN coordinate, which fails every
        // comparison, is refused too.
        if (!(std::abs(p.position.x) <= tableReach(n) && std::abs(p.position.y) <= tableReach(n)) || p.position.z != 0)
            return "a piece off the table";
        // Negative turns and full circles pass, such as -90 and 360; 45 leaves a remainder and 450
        // is too large.
        if (std::fmod(p.rotation, 90.0f) != 0 || std::abs(p.rotation) > 360) return "a turn that is not a quarter turn";
    }
    return {};
}

}  // namespace

std::string savedLayout(std::span<const uint8_t> input) {
    std::string why;
    const auto layout = jigsaw::parseLayout(asText(input), why);
    if (!layout) return why.empty() ? "refused without a reason" : std::string();
    if (std::string broken = checked(*layout); !broken.empty()) return broken;
    // What was read, saved again, reads back the same board.
    std::string saved;
    for (const jigsaw::SavedPiece& p : layout->pieces) jigsaw::appendRecord(saved, p.name, p.position, p.rotation);
    const auto again = jigsaw::parseLayout(saved, why);
    if (!again) return "a board read back cannot be read again: " + why;
    for (size_t i = 0; i < again->pieces.size(); ++i) {
        const jigsaw::SavedPiece &a = layout->pieces[i], &b = again->pieces[i];
        // Names and turns must come back exactly, while a coordinate may shift by up to 0.051
        // through being written as text.
        if (a.name != b.name || a.rotation != b.rotation || std::abs(a.position.x - b.position.x) > 0.051f ||
            std::abs(a.position.y - b.position.y) > 0.051f)
            return "piece " + std::to_string(i + 1) + " differs when read again";
    }
    return {};
}

}  // namespace fuzz
