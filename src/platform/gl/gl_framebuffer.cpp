/*
 * Creates, replaces and frees a colour texture with an optional depth buffer, wrapped in one
 * framebuffer object. A non-zero framebuffer name marks the object as usable; ensure() relies on
 * this to decide whether create() has to run, and a failed create() returns to the empty state
 * through release(). Moving hands over the GL names and zeroes the source, so one object at a time
 * deletes them.
 */
#include "platform/gl/gl_framebuffer.h"

#include <utility>

#include "runtime/core/log.h"

namespace rt {

GlFramebuffer::GlFramebuffer(GlFramebuffer&& other) noexcept
    : framebuffer_(std::exchange(other.framebuffer_, 0)),
      texture_(std::exchange(other.texture_, 0)),
      depth_(std::exchange(other.depth_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

// Frees the buffers held so far before taking the other's names, which would otherwise leak. The
// self check keeps release() from destroying what is about to be moved.
GlFramebuffer& GlFramebuffer::operator=(GlFramebuffer&& other) noexcept {
    if (this != &other) {
        release();
        framebuffer_ = std::exchange(other.framebuffer_, 0);
        texture_ = std::exchange(other.texture_, 0);
        depth_ = std::exchange(other.depth_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

// A change in the wish for depth also forces a rebuild. After a failure the object is empty, so
// the next call tries again.
bool GlFramebuffer::ensure(int width, int height, bool withDepth) {
    if (valid() && width_ == width && height_ == height && (depth_ != 0) == withDepth) return true;
    return create(width, height, withDepth);
}

// Changes GL state: on success it leaves framebuffer 0 and no 2D texture bound, scissor off and
// the write masks open. Callers in the middle of drawing must set their own state again.
bool GlFramebuffer::create(int width, int height, bool withDepth) {
    release();
    if (width <= 0 || height <= 0) return false;

    gl::genTextures(1, &texture_);
    gl::bindTexture(GL_TEXTURE_2D, texture_);
    // GL's default minifying filter expects mipmaps; with only level 0 allocated, the texture
    // would count as incomplete.
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::bindTexture(GL_TEXTURE_2D, 0);

    gl::genFramebuffers(1, &framebuffer_);
    gl::bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (withDepth) {
        gl::genRenderbuffers(1, &depth_);
        gl::bindRenderbuffer(GL_RENDERBUFFER, depth_);
        gl::renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        gl::bindRenderbuffer(GL_RENDERBUFFER, 0);
        gl::framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const GLenum status = gl::checkFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // Fresh storage holds garbage; targets start transparent so a first read is predictable.
        gl::disable(GL_SCISSOR_TEST);
        gl::colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl::depthMask(GL_TRUE);
        gl::clearColor(0, 0, 0, 0);
        gl::clear(GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("GL: framebuffer ", width, "x", height, " is incomplete (status ", status, ")");
        release();
        return false;
    }
    // The size is recorded only on success, so an empty object reports 0 by 0.
    width_ = width;
    height_ = height;
    return true;
}

// Zeroing the names makes a second call, such as the destructor's after an explicit release, do
// nothing.
void GlFramebuffer::release() {
    if (framebuffer_ != 0) gl::deleteFramebuffers(1, &framebuffer_);
    if (texture_ != 0) gl::deleteTextures(1, &texture_);
    if (depth_ != 0) gl::deleteRenderbuffers(1, &depth_);
    framebuffer_ = texture_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace rt
