#pragma once
// The game's icon for the desktop's menus and launchers: a toy blaster on a rounded tile, drawn
// with the game's own palette at any size (the installer writes 16 to 512 pixels).
#include "runtime/art/image.h"

namespace content::app_icon {

// A square picture `pixels` wide; transparent outside the tile.
rt::Image draw(int pixels);

}  // namespace content::app_icon
