// The floor under the game's memory: a process that opens the window and GL context the game
// opens (OpenGL 3.3 core, 8-bit colour, 24-bit depth, 8-bit stencil, 1280x720), clears and shows
// frames for a while, and quits. start-costs runs it beside the game, offscreen as the game is,
// and prints its peak resident memory: what the window system and GL driver cost before the game
// has loaded, drawn or allocated anything of its own.
#include <SDL.h>

#include <cstdio>

namespace {
constexpr int framesShown = 150;   // 2.5 s at 60 frames a second
constexpr unsigned colorBit = 0x4000;  // GL_COLOR_BUFFER_BIT
using ClearFn = void (*)(unsigned);
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty-context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("empty context", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
    if (!context || !clear) {
        std::fprintf(stderr, "empty-context: %s\n", SDL_GetError());
        return 1;
    }
    for (int i = 0; i < framesShown; ++i) {
        clear(colorBit);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
