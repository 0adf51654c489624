/*
 * Owns an SDL window and its GL context, turns SDL events into WindowEvents calls, and keeps the
 * window's shape in step with orientation and fullscreen. create picks a size, tries the context
 * versions in order and notes what the driver granted; createOffscreen goes through it with a
 * hidden window. Later changes go through setOrientation and setFullscreen, which share
 * applyWindowedSize. Two flags set in create steer them: fixedSize_ for an explicitly sized window
 * and fixedDrawable_ for the offscreen driver, whose drawable is not resized.
 */
#include "platform/sdl/sdl_window.h"

#include <optional>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "runtime/core/log.h"

namespace rt {

namespace {

namespace fit {
constexpr float usableShare = 0.9f;  // of the desktop's usable area; room for the title bar
}  // namespace fit

struct ContextVersion {
    int profile;
    int major;
    int minor;
    const char* name;
};

// Desktop core first; ES where only that exists (phones, some embedded Mesa builds).
constexpr ContextVersion contextVersions[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

// Must run before SDL_CreateWindow, which picks the pixel format from these attributes. The reset
// clears what an earlier try left behind, so the ES attempt does not inherit from the core one.
void setContextAttributes(const ContextVersion& version) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, version.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version.minor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

// Scales the design size down, never up, until both sides fit in the usable share of the desktop,
// keeping the aspect ratio. For a design of 1000x500 on a usable 800x600, the scale is min(1,
// 0.72, 1.08) = 0.72, giving 720x360. An unknown desktop (zero sizes) keeps the design size, and
// neither side drops below 1.
void SdlWindow::fittedSize(Orientation orientation, int usableWidth, int usableHeight, int& width, int& height) {
    const bool landscape = orientation == Orientation::Landscape;
    const int designWidth = landscape ? window_sizes::designLong : window_sizes::designShort;
    const int designHeight = landscape ? window_sizes::designShort : window_sizes::designLong;
    float scale = 1.0f;
    if (usableWidth > 0 && usableHeight > 0) {
        scale = std::min({1.0f, fit::usableShare * usableWidth / designWidth,
                          fit::usableShare * usableHeight / designHeight});
    }
    width = std::max(1, static_cast<int>(std::lround(designWidth * scale)));
    height = std::max(1, static_cast<int>(std::lround(designHeight * scale)));
}

std::unique_ptr<SdlWindow> SdlWindow::create(const WindowDesc& desc) {
    // Held by the owning pointer from the start, so each early return below runs the destructor,
    // which undoes just the steps that succeeded.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("window: SDL video does not start: ", SDL_GetError());
        return nullptr;
    }
    window->videoInitialised_ = true;
    window->orientation_ = desc.orientation;
    // Both sides must be positive to count as explicit; otherwise the two are ignored and the size
    // is fitted to the desktop.
    window->fixedSize_ = desc.width > 0 && desc.height > 0;

    int width = desc.width, height = desc.height;
    if (!window->fixedSize_) {
        SDL_Rect usable{0, 0, 0, 0};
        // On failure the zero rectangle makes fittedSize fall back to the unscaled design size.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
        fittedSize(desc.orientation, usable.w, usable.h, width, height);
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    for (const ContextVersion& version : contextVersions) {
        setContextAttributes(version);
        window->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           width, height, flags);
        if (window->window_ == nullptr) {
            logError("window: cannot be made: ", SDL_GetError());
            return nullptr;
        }
        window->context_ = SDL_GL_CreateContext(window->window_);
        if (window->context_ != nullptr) {
            logInfo("window: ", width, "x", height, " with ", version.name, " on ", SDL_GetCurrentVideoDriver());
            break;
        }
        logWarning("window: no ", version.name, " context: ", SDL_GetError());
        // The pixel format is fixed when the window is made, so each try needs a new one.
        SDL_DestroyWindow(window->window_);
        // Cleared so that the destructor does not destroy the same window again if the last
        // version fails too.
        window->window_ = nullptr;
    }
    if (window->context_ == nullptr) {
        logError("window: no usable GL context");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    const char* driver = SDL_GetCurrentVideoDriver();
    window->fixedDrawable_ = driver != nullptr && std::string_view(driver) == "offscreen";
    // SDL returns 0 when the interval is accepted. On refusal vsync_ stays false, so
    // presentsInStep does not promise pacing that the driver does not give.
    if (SDL_GL_SetSwapInterval(desc.vsync ? 1 : 0) != 0) {
        if (desc.vsync) logInfo("window: no vsync here: ", SDL_GetError());
    } else {
        // An offscreen pbuffer has no display to wait for, whatever the driver says.
        window->vsync_ = desc.vsync && !window->fixedDrawable_;
    }
    window->fullscreen_ = desc.fullscreen;
    // Read once here; drawableWidth and drawableHeight return these values only when
    // fixedDrawable_ is set.
    SDL_GL_GetDrawableSize(window->window_, &window->fixedWidth_, &window->fixedHeight_);
    return window;
}

std::unique_ptr<SdlWindow> SdlWindow::createOffscreen(int width, int height) {
    // A default-priority hint loses to the SDL_VIDEODRIVER environment variable, so a developer
    // can still watch the tests in a real window by setting it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    WindowDesc desc;
    desc.title = "offscreen";
    desc.width = width;
    desc.height = height;
    desc.hidden = true;
    desc.vsync = false;
    // A square counts as landscape, the same rule applyWindowedSize uses to decide whether to
    // swap.
    desc.orientation = width >= height ? Orientation::Landscape : Orientation::Portrait;
    return create(desc);
}

// The context goes before its window and the video subsystem last. SDL counts subsystem users, so
// quitting here does not stop video for another SdlWindow still alive.
SdlWindow::~SdlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void* SdlWindow::glProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

bool SdlWindow::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 &&
        event.key.windowID == SDL_GetWindowID(window_)) {
        // Auto-repeats are consumed but do not toggle; otherwise holding F11 would flip the mode
        // over and over.
        if (event.key.repeat == 0) toggleFullscreen();
        return true;
    }
    return false;
}

namespace {

// Maps physical key positions, not the characters of the layout. The arithmetic needs Key::A
// onwards and Key::Num1 onwards to be contiguous and in SDL's order: SDL_SCANCODE_C is two past A,
// so it gives Key::A + 2. Zero has its own case because SDL places it after 9. Keys without a
// mapping give nullopt and are dropped by pollEvents.
std::optional<Key> keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

// Drains the SDL queue, offering each event to handleEvent first so that an F11 press is not also
// reported as a key. Pointer positions are converted from window points to viewport coordinates
// before they are passed on.
void SdlWindow::pollEvents(WindowEvents& events) {
    auto point = [this](float wx, float wy) { return windowPointToViewport({wx, wy}); };
    // SDL gives finger positions as fractions of the window, while mouse events come in window
    // points. Scaling by the window size lets both use the same conversion: 0.25 across an
    // 800-point window is 200.
    auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return point(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
    };
    // Shifted by one because pointer 0 is the mouse: fingerId 0 becomes pointer 1.
    auto finger = [](const SDL_TouchFingerEvent& f) { return 1 + static_cast<int>(f.fingerId); };
    constexpr int mouse = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (handleEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT: events.quitRequested(); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can synthesise mouse events from touches. They are skipped here and below,
                // since the finger events already report the same touch and it would otherwise
                // arrive twice.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    events.pointerDown(mouse, point(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    events.pointerUp(mouse, point(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // No button is required, so movement is reported while hovering as well as while
                // dragging.
                if (e.motion.which != SDL_TOUCH_MOUSEID) events.pointerMove(mouse, point(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: events.wheel(e.wheel.preciseY); break;
            case SDL_FINGERDOWN: events.pointerDown(finger(e.tfinger), fingerPoint(e.tfinger)); break;
            case SDL_FINGERMOTION: events.pointerMove(finger(e.tfinger), fingerPoint(e.tfinger)); break;
            case SDL_FINGERUP: events.pointerUp(finger(e.tfinger), fingerPoint(e.tfinger)); break;
            case SDL_KEYDOWN:
                // Listeners get one keyDown per press, however long the key is held.
                if (e.key.repeat) break;
                if (auto key = keyOf(e.key.keysym.scancode)) events.keyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = keyOf(e.key.keysym.scancode)) events.keyUp(*key);
                break;
            default: break;
        }
    }
}

void SdlWindow::applyWindowedSize() {
    int width = 0, height = 0;
    if (fixedSize_) {
        SDL_GetWindowSize(window_, &width, &height);
        const bool wantLandscape = orientation_ == Orientation::Landscape;
        // An explicit size is turned, not refitted: 1280x720 asked to be portrait becomes
        // 720x1280. If the shape already matches, the size stays as it is.
        if ((width >= height) != wantLandscape) std::swap(width, height);
    } else {
        // The display index is negative on error; the first display is used then.
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 0, 0};
        fittedSize(orientation_, usable.w, usable.h, width, height);
    }
    SDL_SetWindowSize(window_, width, height);
    // A refitted window is centred again on its display, as its new shape could otherwise reach
    // past the edge. An explicitly sized window keeps its position.
    if (!fixedSize_) {
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
}

void SdlWindow::setOrientation(Orientation orientation) {
    if (orientation == orientation_) return;
    // Stored even when no resize follows, because setFullscreen reads it through applyWindowedSize
    // on the way back to a window.
    orientation_ = orientation;
    // Fullscreen keeps the screen's size; only the letterbox turns.
    if (!fullscreen_ && !fixedDrawable_) applyWindowedSize();
}

void SdlWindow::setFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    if (fixedDrawable_) {
        fullscreen_ = fullscreen;
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning("window: cannot ", fullscreen ? "enter" : "leave", " fullscreen: ", SDL_GetError());
        // fullscreen_ keeps its old value, so it still matches the screen and a later call can try
        // again.
        return;
    }
    fullscreen_ = fullscreen;
    // The orientation may have turned while fullscreen; the window comes back in its current shape.
    if (!fullscreen_ && !fixedDrawable_) applyWindowedSize();
}

// Asks SDL on each call, so a resize or a fullscreen switch shows up without any event handling.
// The offscreen drawable answers with the size read at creation.
int SdlWindow::drawableWidth() const {
    if (fixedDrawable_) return fixedWidth_;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width;
}

int SdlWindow::drawableHeight() const {
    if (fixedDrawable_) return fixedHeight_;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return height;
}

// Drawable pixels per window point, taken from the widths: 1600 pixels over 800 points gives 2. A
// window reporting zero width gives 1 instead of dividing by zero.
float SdlWindow::pixelScale() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    SDL_GL_GetDrawableSize(window_, &pixels, &unused);
    return points > 0 ? static_cast<float>(pixels) / points : 1.0f;
}

// GL calls act on whichever context is current on the calling thread, so with several windows this
// must succeed before drawing to this one.
bool SdlWindow::makeCurrent() {
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        logWarning("window: cannot make its GL context current: ", SDL_GetError());
        return false;
    }
    return true;
}

// With vsync on, the swap may block until the display is ready, and so paces the caller's loop.
void SdlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace rt
