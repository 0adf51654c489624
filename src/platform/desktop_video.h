#pragma once
// The game's window and the device that draws into it, as the app opens them. Nothing of the
// window system or GL shows through: the app sees a runtime Window and RenderDevice.
#include <memory>

#include "runtime/core/window.h"
#include "runtime/render/render_device.h"

namespace rt {

// Null (logged with the reason) when no window with an OpenGL 3.3 or ES 3.0 context can be had.
std::unique_ptr<Window> openGameWindow(const WindowDesc& desc);
// The OpenGL device drawing into `window` (one from openGameWindow); destroy it before the
// window. Null (logged) when the context lacks what the device needs.
std::unique_ptr<RenderDevice> openRenderDevice(Window& window);

}  // namespace rt
