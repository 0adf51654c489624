#pragma once
// Planted for the layout test: a platform header that brings SDL along.
#include <SDL2/SDL.h>
