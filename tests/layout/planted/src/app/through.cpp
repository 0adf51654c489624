// Planted for the layout test: SDL reached through a platform header.
#include "platform/sdl/window_bits.h"
