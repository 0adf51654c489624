/*
 * Multiplies colour, tint and group alpha channel by channel, without clamping.
 */
#include "runtime/ui/ui_graphic.h"

namespace rt {

Color UiGraphic::drawnColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

}  // namespace rt
