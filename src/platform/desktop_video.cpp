/*
 * Binds the runtime's window and render device interfaces to SDL and OpenGL.
 */
#include "platform/desktop_video.h"

#include "platform/gl/gl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "runtime/core/log.h"

namespace rt {

std::unique_ptr<Window> openGameWindow(const WindowDesc& desc) { return SdlWindow::create(desc); }

std::unique_ptr<RenderDevice> openRenderDevice(Window& window) {
    auto* sdl = dynamic_cast<SdlWindow*>(&window);
    if (!sdl) {
        logError("render device: the window was not opened by openGameWindow");
        return nullptr;
    }
    // The present callback keeps a raw pointer to the window, so the device must not outlive it.
    return GlRenderDevice::create(SdlWindow::glProcAddress, [sdl] { sdl->present(); });
}

}  // namespace rt
