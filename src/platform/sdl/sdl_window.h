#pragma once
// The SDL2 window with its OpenGL context (3.3 core on the desktop, ES 3.0 on phones), high-DPI
// aware. Works on a desktop video driver and on SDL's "offscreen" driver, which gives a real
// Mesa GL context in an EGL pbuffer with no X server (the render tests and the benchmarks).
//
// On the offscreen driver the drawable is an EGL pbuffer fixed at creation, so there the window
// never changes size: turning it letterboxes the other way, and fullscreen only flips the flag.
//
// Each window keeps SDL's video subsystem initialised while it lives. The context is current on
// the creating thread after create(); destroy the render device before the window.
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "runtime/core/window.h"

namespace rt {


class SdlWindow final : public Window {
public:
    // Null (logged with SDL's reason) when SDL video, the window or the GL context cannot be had.
    static std::unique_ptr<SdlWindow> create(const WindowDesc& desc);
    // A hidden window of exactly width x height with a current context, for render tests and
    // benchmarks. Uses SDL's offscreen driver unless SDL_VIDEODRIVER names another. Null (logged)
    // when that driver cannot start.
    static std::unique_ptr<SdlWindow> createOffscreen(int width, int height);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The GL loader for GlRenderDevice::create.
    static void* glProcAddress(const char* name);

    // Give every SDL event here before input sees it. Handles F11 (fullscreen) and returns true for
    // the events it consumed; resizes need nothing, the viewport follows the drawable.
    bool handleEvent(const SDL_Event& event);
    void pollEvents(WindowEvents& events) override;
    bool presentsInStep() const override { return vsync_; }

    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation orientation) override;
    bool isFullscreen() const override { return fullscreen_; }
    void setFullscreen(bool fullscreen) override;
    int drawableWidth() const override;
    int drawableHeight() const override;
    float pixelScale() const override;
    void present() override;

    // Makes this window's context current on the calling thread (after another window's was).
    bool makeCurrent();
    SDL_Window* sdlWindow() const { return window_; }
    // The windowed size the orientation gets on this desktop, in window points.
    static void fittedSize(Orientation orientation, int usableWidth, int usableHeight, int& width, int& height);

private:
    SdlWindow() = default;
    void applyWindowedSize();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Orientation orientation_ = Orientation::Landscape;
    bool fullscreen_ = false;
    bool fixedSize_ = false;  // made with an explicit size: turning swaps it instead of refitting
    bool fixedDrawable_ = false;  // offscreen driver: the pbuffer cannot be resized
    int fixedWidth_ = 0;          // drawable pixels of that pbuffer
    int fixedHeight_ = 0;
    bool videoInitialised_ = false;
    bool vsync_ = false;  // the driver took a swap interval of 1
};

}  // namespace rt
