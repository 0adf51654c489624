/*
 * Writes each piece as one text record and turns a stored text back into a checked layout.
 * appendRecord() builds the text by appending. parseLayout() works from the outside in: it strips
 * the brackets, splits the text into records, checks their count, then splits and checks each
 * record's name, position and turn. The first failed check ends the reading with a reason in `why`
 * and no layout, so a caller gets a complete board or nothing.
 */
#include "jigsaw/saved_layout.h"

#include <charconv>
#include <cmath>

namespace jigsaw {
namespace {

using namespace layout_format;

// Halves round away from zero: 1.25 becomes 12.5, then 13, and is written "1.3". The buffer has
// room for the longest float in fixed form, 39 digits with a sign and one decimal.
void appendFixed1(std::string& out, float value) {
    char buffer[48];
    // Rounded first so that -0.04 is written "0.0", not "-0.0".
    double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    // This looks idle but replaces -0 with +0, since the two compare equal.
    if (rounded == 0) rounded = 0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
    out.append(buffer, result.ptr);
}

void appendGeneral(std::string& out, float value) {
    char buffer[48];
    // Without a format, to_chars writes the shortest text that reads back as the same float, so 90
    // is "90".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0f : value);
    out.append(buffer, result.ptr);
}

// The parts of `text` between separators, empty parts dropped.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // A separator at the very end leaves start equal to the size, which gives one last empty part
    // that is dropped. That is why the closing '/' of the last record adds no piece.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<float> number(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading plus sign, so it is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, which refuses "12x". from_chars also reads
    // "inf" and "nan", hence the finite check.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole number of quarter turns, at most one full turn either way, that `degrees` is.
std::optional<float> quarterTurn(float degrees) {
    if (std::abs(degrees) > 360 + turnSlack) return std::nullopt;
    // For 89.995 the nearest count is 1 and the distance to 90 is 0.005, so 90 is returned. For 45
    // the distance is 45, so it is refused.
    const float quarters = std::round(degrees / 90);
    if (std::abs(degrees - quarters * 90) > turnSlack) return std::nullopt;
    return quarters * 90 + 0.0f;  // + 0 turns -0 into 0
}

bool isSideLetters(std::string_view name) {
    if (name.size() != 4) return false;
    for (char letter : name)
        if (letter != 'R' && letter != 'U' && letter != 'I') return false;
    return true;
}

std::string quoted(std::string_view text) {
    // Longer text is cut, so that a damaged record cannot flood the message.
    constexpr size_t shown = 40;
    return "'" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...'" : "'");
}

}  // namespace

// A finished record looks like RIUR*(0.5, -1.0, 0.0)*90/ and already carries its closing
// separator, so records can be appended one after another.
void appendRecord(std::string& out, std::string_view name, rt::Vec3 position, float rotation) {
    out += name;
    out += pieceDataSplit;
    out += '(';
    appendFixed1(out, position.x);
    out += ", ";
    appendFixed1(out, position.y);
    out += ", ";
    appendFixed1(out, position.z);
    out += ')';
    out += pieceDataSplit;
    appendGeneral(out, rotation);
    out += puzzleDataSplit;
}

std::optional<ParsedLayout> parseLayout(std::string_view text, std::string& why) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != '(' && c != ')') plain += c;

    // The records are views into `plain`, which must stay alive and unchanged until the loop below
    // is done.
    const auto records = split(plain, puzzleDataSplit);
    if (records.empty()) {
        why = "it holds no pieces";
        return std::nullopt;
    }
    constexpr size_t mostPieces = static_cast<size_t>(largestBoard) * largestBoard;
    if (records.size() > mostPieces) {
        why = std::to_string(records.size()) + " pieces are more than the largest board has";
        return std::nullopt;
    }
    // Rounding the root and squaring it again finds non-squares: 10 records give 3, and 9 is not
    // 10.
    const int size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(records.size()))));
    if (static_cast<size_t>(size) * size != records.size()) {
        why = std::to_string(records.size()) + " pieces do not make a square board";
        return std::nullopt;
    }
    if (size < smallestBoard) {
        why = "a board of " + std::to_string(size) + "x" + std::to_string(size) + " pieces is smaller than the smallest";
        return std::nullopt;
    }
    // For a 3x3 board this is 2 * 3 + 1 = 7 units either way.
    const float reach = tableReach(size);

    ParsedLayout layout;
    layout.boardSize = size;
    layout.pieces.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string where = "piece " + std::to_string(i + 1) + " " + quoted(records[i]);
        const auto fields = split(records[i], pieceDataSplit);
        if (fields.size() != 3) {
            why = where + " does not have a name, a position and a turn";
            return std::nullopt;
        }
        const std::string_view name = trimmed(fields[0]);
        if (!isSideLetters(name)) {
            why = where + " is not named by four side letters";
            return std::nullopt;
        }
        const auto coordinates = split(fields[1], posDataSplit);
        if (coordinates.size() < 2 || coordinates.size() > 3) {
            why = where + " has no x and y position";
            return std::nullopt;
        }
        SavedPiece piece;
        piece.name = std::string(name);
        // A third coordinate must still be a finite number, but it is neither held to the table's
        // reach nor stored.
        for (size_t c = 0; c < coordinates.size(); ++c) {
            const auto value = number(coordinates[c]);
            if (!value) {
                why = where + " has a position that is not a number";
                return std::nullopt;
            }
            if (c < 2 && std::abs(*value) > reach) {
                why = where + " lies off the table";
                return std::nullopt;
            }
            if (c < 2) piece.position[static_cast<int>(c)] = *value;
        }
        const auto rotation = number(fields[2]);
        if (!rotation) {
            why = where + " has a turn that is not a number";
            return std::nullopt;
        }
        const auto turn = quarterTurn(*rotation);
        if (!turn) {
            why = where + " is turned by something other than quarter turns";
            return std::nullopt;
        }
        piece.rotation = *turn;
        layout.pieces.push_back(std::move(piece));
    }
    return layout;
}

}  // namespace jigsaw
