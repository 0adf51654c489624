#pragma once
// An offscreen colour buffer (RGBA8 texture, linear, clamped) with an optional depth buffer.
// Used for the game's render targets and for the effect chain's own buffers.
#include "platform/gl/gl_api.h"

namespace rt {

class GlFramebuffer {
public:
    GlFramebuffer() = default;
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;
    GlFramebuffer(GlFramebuffer&& other) noexcept;
    GlFramebuffer& operator=(GlFramebuffer&& other) noexcept;
    ~GlFramebuffer() { release(); }

    // (Re)creates the buffers at this size; false (logged) when GL calls the result incomplete.
    // The colour starts out transparent black.
    bool create(int width, int height, bool withDepth);
    // Recreates only when the size differs.
    bool ensure(int width, int height, bool withDepth);
    void release();

    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool valid() const { return framebuffer_ != 0; }

private:
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rt
