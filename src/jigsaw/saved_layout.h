#pragma once
// The stored form of an unfinished puzzle: one record per piece, in the order the pieces were
// made (rows from the bottom, each row from the left), each record
//
//     NAME*(X, Y, Z)*ROTATION/
//
// NAME the piece's four side letters (left, right, top, bottom: "R", "U" or "I"), X Y Z its world
// position with exactly one decimal, ROTATION its turn about the view axis in degrees. The board
// size is the square root of the record count. The z value is written but not read back.
//
// Reading refuses what the game never writes, so a damaged store cannot build a broken board: no
// records, a count that is not the square of a board size from smallestBoard to largestBoard, a
// name that is not four side letters, a missing field, a number that is not a finite number, a
// position off the table (tableReach) or a turn that is not a quarter turn (read back exact).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace jigsaw {

namespace layout_format {
inline constexpr char puzzleDataSplit = '/';
inline constexpr char pieceDataSplit = '*';
inline constexpr char posDataSplit = ',';
constexpr int smallestBoard = 3;  // pieces along a side
constexpr int largestBoard = 15;  // pieces along a side
// How far from the board's centre a piece can lie, either way in x and y: the game camera shows
// 0.56 units a piece above and below the centre and, on the widest screens (32:9), just under 2
// a piece to either side; the finger holds a piece up to a unit off its centre.
constexpr float tableReachPerPiece = 2;  // world units per piece along a side
constexpr float tableReachExtra = 1;     // world units
constexpr float tableReach(int boardSize) { return tableReachPerPiece * static_cast<float>(boardSize) + tableReachExtra; }
// A saved turn read back from its float may be a hair off the quarter turn it was.
constexpr float turnSlack = 0.01f;  // degrees
}  // namespace layout_format

struct SavedPiece {
    std::string name;     // four side letters
    rt::Vec3 position{0};
    float rotation = 0;   // degrees about the view axis: a whole number of quarter turns
};

struct ParsedLayout {
    std::vector<SavedPiece> pieces;  // z is 0: it is not read back
    int boardSize = 0;               // pieces along a side
};

// Appends one record to `out` (which keeps its capacity, so saving a board allocates little).
void appendRecord(std::string& out, std::string_view name, rt::Vec3 position, float rotation);

// The records of a layout, or nothing with the reason in `why`.
std::optional<ParsedLayout> parseLayout(std::string_view text, std::string& why);

}  // namespace jigsaw
