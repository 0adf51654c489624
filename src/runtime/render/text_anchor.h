#pragma once
// Which point of a text's box sits at its anchor: the UI's labels and the world's texts align alike.
namespace rt {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

}  // namespace rt
