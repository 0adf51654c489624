#pragma once
// The picture of a camera that keeps it (Camera::keepsPicture): the renderers the camera shows,
// less those on its live layers, drawn into a render target of the camera's pixel size. Each
// frame the renderers' stamps are read (nothing is enqueued for that); the picture is drawn
// again only when they, the order they come in, the view, the pixel size or the background differ
// from those it was drawn with. The camera's pass on the screen then shows the picture as one
// quad over its viewport (Opaque when the camera clears colour; otherwise the picture is drawn
// over a transparent clear, holds premultiplied colour and goes on with Premultiplied) and
// draws the live renderers over it.
//
// Memory: the lists keep their capacity from frame to frame; a steady frame allocates nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"

namespace rt {

class Camera;
class RenderQueue;
class Renderer;

class KeptPicture {
public:
    // `camera`'s pass: `screenPass` is the pass it would draw on the screen, `renderers` the
    // scene's. Inside the device's frame, outside any pass.
    void render(const Camera& camera, const std::vector<Renderer*>& renderers, const PassDesc& screenPass,
                RenderQueue& queue, RenderDevice& device);
    // Frees the render target; the next render draws the picture anew.
    void release(RenderDevice& device);

private:
    // Whether what the camera shows now differs from what the picture holds.
    bool changed(const Mat4& viewProjection, const std::optional<Color>& clear) const;
    void redraw(const Camera& camera, const PassDesc& screenPass, RenderQueue& queue, RenderDevice& device);
    void placeQuad(const Mat4& viewProjection);

    RenderTargetId target_ = RenderTargetId::Screen;
    PixelSize size_;
    bool drawn_ = false;  // the target holds a picture
    Mat4 drawnView_{0.0f};
    std::optional<Color> drawnClear_;
    std::vector<uint64_t> drawnStamps_;

    // This frame's renderers, in the scene's order.
    std::vector<const Renderer*> kept_;
    std::vector<uint64_t> stamps_;  // kept_'s
    std::vector<const Renderer*> live_;

    std::array<Vertex, 4> quad_{};
};

}  // namespace rt
