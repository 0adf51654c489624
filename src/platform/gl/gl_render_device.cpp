/*
 * Collects sprites into batches and draws them through OpenGL, keeping textures and render targets
 * under ids of its own. Inside a frame, beginPass() opens a list, draw() fills it on the CPU, and
 * endPass() uploads it and issues one draw call per batch. While image effects are on, passes
 * aimed at the screen land in the effect chain's buffer until applyEffects() writes the result to
 * the window. Drawing and clearing both finish by returning GL to one resting state, so a pass
 * sets up what it needs itself.
 */
#include "platform/gl/gl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/gl/gl_shader_sources.h"
#include "runtime/core/log.h"

namespace rt {

namespace {

namespace buffer_sizes {
constexpr size_t initialVertexBytes = 256 * 1024;  // bytes; about 2,700 sprites
// At 4 bytes an index this holds 16,384 indices; with six to a sprite that is about 2,730 sprites,
// in line with the vertex buffer.
constexpr size_t initialIndexBytes = 64 * 1024;    // bytes
}  // namespace buffer_sizes

// Doubles until the data fits, so slowly growing passes seldom reallocate: 262,144 with 600,000
// needed gives 1,048,576. The capacity must not be 0, or the loop would never end.
size_t grownCapacity(size_t capacity, size_t needed) {
    while (capacity < needed) capacity *= 2;
    return capacity;
}

GLint glFilter(TextureFilter filter) {
    return filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
}

GLint glWrap(TextureWrap wrap) {
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

struct PixelRect {
    GLint x, y;
    GLsizei width, height;
};

PixelRect viewportPixels(const Rect& viewport, PixelSize target) {
    // An empty viewport means the whole target.
    if (viewport.width <= 0 || viewport.height <= 0) return {0, 0, target.width, target.height};
    const auto x = static_cast<GLint>(std::lround(viewport.x));
    const auto y = static_cast<GLint>(std::lround(viewport.y));
    const auto right = static_cast<GLint>(std::lround(viewport.x + viewport.width));
    const auto top = static_cast<GLint>(std::lround(viewport.y + viewport.height));
    return {x, y, std::max(right - x, 0), std::max(top - y, 0)};
}

}  // namespace

std::unique_ptr<GlRenderDevice> GlRenderDevice::create(gl::ProcLoader loader, PresentFn present) {
    std::unique_ptr<GlRenderDevice> device(new GlRenderDevice());
    // A failed init() destroys the half-built device here, so the destructor has to cope with
    // every stage of setup.
    if (!device->init(loader, std::move(present))) return nullptr;
    return device;
}

bool GlRenderDevice::init(gl::ProcLoader loader, PresentFn present) {
    if (!gl::load(loader)) return false;
    present_ = std::move(present);
    dialect_ = detectGlslDialect();
    logInfo("GL: ", reinterpret_cast<const char*>(gl::getString(GL_VERSION)), " on ",
            reinterpret_cast<const char*>(gl::getString(GL_RENDERER)));

    if (!sprite_.build(dialect_, "sprite", gl_shaders::spriteVertex, gl_shaders::spriteFragment)) return false;
    uViewProjection_ = sprite_.uniform("uViewProjection");
    uTint_ = sprite_.uniform("uTint");
    uUvOffset_ = sprite_.uniform("uUvOffset");
    uPremultiply_ = sprite_.uniform("uPremultiply");
    gl::useProgram(sprite_.id());
    gl::uniform1i(sprite_.uniform("uTexture"), 0);
    gl::useProgram(0);
    chain_.init(dialect_);

    gl::genVertexArrays(1, &vertexArray_);
    gl::genBuffers(1, &vertexBuffer_);
    gl::genBuffers(1, &indexBuffer_);
    // Each attribute call below records the buffer bound to GL_ARRAY_BUFFER at that moment, so
    // vertexBuffer_ has to be bound before them. A pass then needs only this vertex array to get
    // the whole layout back.
    gl::bindVertexArray(vertexArray_);
    gl::bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    vertexCapacity_ = buffer_sizes::initialVertexBytes;
    gl::bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    gl::enableVertexAttribArray(0);
    gl::vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl::enableVertexAttribArray(1);
    gl::vertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    gl::enableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    gl::vertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // The element buffer binding is part of the vertex array's state.
    gl::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    indexCapacity_ = buffer_sizes::initialIndexBytes;
    gl::bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    // The vertex array is unbound first: unbinding the element buffer while it was still bound
    // would remove the index buffer from its state.
    gl::bindVertexArray(0);
    gl::bindBuffer(GL_ARRAY_BUFFER, 0);
    gl::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    const uint8_t white[4] = {255, 255, 255, 255};
    gl::genTextures(1, &whiteTexture_);
    gl::bindTexture(GL_TEXTURE_2D, whiteTexture_);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl::bindTexture(GL_TEXTURE_2D, 0);

    // GL holds on to an error until it is asked for, so this one check covers the setup calls
    // above.
    const GLenum error = gl::getError();
    if (error != GL_NO_ERROR) {
        logError("GL: setting up the render device failed (error ", error, ")");
        return false;
    }
    return true;
}

GlRenderDevice::~GlRenderDevice() {
    if (gl::deleteTextures == nullptr) return;  // init never got as far as loading GL
    for (auto& [id, texture] : textures_) {
        // A target's colour texture is deleted by its GlFramebuffer; deleting it here too would
        // free the name twice.
        if (!texture.ownedByTarget) gl::deleteTextures(1, &texture.name);
    }
    targets_.clear();
    if (whiteTexture_ != 0) gl::deleteTextures(1, &whiteTexture_);
    if (vertexBuffer_ != 0) gl::deleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_ != 0) gl::deleteBuffers(1, &indexBuffer_);
    if (vertexArray_ != 0) gl::deleteVertexArrays(1, &vertexArray_);
}

// ---- Textures

void GlRenderDevice::upload(const Texture& texture, const Image& image) {
    // Images are stored top row first; GL puts the first row at v = 0, the bottom. The rows go up
    // flipped a band at a time, so no copy of a whole page is made or kept. A coverage texture
    // takes each pixel's alpha only.
    constexpr int bandRows = 32;
    const bool coverage = texture.format == TextureFormat::Coverage;
    const size_t width = static_cast<size_t>(image.width);
    const size_t rowBytes = coverage ? width : width * 4;
    const GLenum layout = coverage ? GL_RED : GL_RGBA;
    // Holds one band at most and keeps its storage for later uploads: an RGBA image 1024 pixels
    // wide needs 32 * 4096 = 131,072 bytes.
    staging_.resize(rowBytes * static_cast<size_t>(std::min(bandRows, image.height)));
    // Coverage rows are packed at one byte a pixel. With an alignment of 4, GL would step 8 bytes
    // for a row 5 pixels wide and skew the picture.
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, coverage ? 1 : 4);
    gl::bindTexture(GL_TEXTURE_2D, texture.name);
    // The null data only reserves storage at the image's size; the bands below fill it.
    gl::texImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width, image.height, 0, layout,
                   GL_UNSIGNED_BYTE, nullptr);
    for (int top = 0; top < image.height; top += bandRows) {
        const int rows = std::min(bandRows, image.height - top);
        for (int i = 0; i < rows; ++i) {
            // The band's top image row goes last: in a full band, row 0 lands in slot 31.
            uint8_t* to = &staging_[static_cast<size_t>(rows - 1 - i) * rowBytes];
            const uint8_t* from = &image.pixels[static_cast<size_t>(top + i) * width * 4];
            if (!coverage) {
                std::memcpy(to, from, rowBytes);
                continue;
            }
            for (size_t x = 0; x < width; ++x) to[x] = from[x * 4 + 3];
        }
        // Image rows top..top+rows-1 land on GL rows height-top-rows .. height-top-1.
        gl::texSubImage2D(GL_TEXTURE_2D, 0, 0, image.height - top - rows, image.width, rows, layout, GL_UNSIGNED_BYTE,
                          staging_.data());
    }
    gl::pixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::bindTexture(GL_TEXTURE_2D, 0);
}

TextureId GlRenderDevice::createTexture(const Image& image, TextureFilter filter, TextureWrap wrap,
                                        TextureFormat format) {
    // Images carry four bytes a pixel whatever the texture format, so coverage needs the full size
    // too. The cast comes first so that the product is computed in size_t and not in int.
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        logWarning("createTexture: empty or short image, no texture made");
        return TextureId::None;
    }
    Texture texture;
    gl::genTextures(1, &texture.name);
    gl::bindTexture(GL_TEXTURE_2D, texture.name);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(filter));
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(filter));
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap(wrap));
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap(wrap));
    if (format == TextureFormat::Coverage) {
        // Read as white with the kept channel for alpha, as the image it came from.
        gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    texture.format = format;
    upload(texture, image);
    texture.size = {image.width, image.height};
    // Ids come from one rising counter shared with the render targets' textures, so an id left
    // over from a destroyed texture finds nothing instead of a newer one.
    const uint32_t id = nextTexture_++;
    textures_[id] = texture;
    return TextureId{id};
}

bool GlRenderDevice::updateTexture(TextureId id, const Image& image) {
    auto it = textures_.find(static_cast<uint32_t>(id));
    // A target's texture is refused because its storage belongs to the framebuffer it is attached
    // to.
    if (it == textures_.end() || it->second.ownedByTarget) {
        logWarning("updateTexture: unknown texture ", static_cast<uint32_t>(id), "; nothing changed");
        return false;
    }
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        logWarning("updateTexture: empty or short image; texture kept");
        return false;
    }
    // Respecifies the same GL texture, so the id, filter, wrap and swizzle stay valid. The size
    // may change, but the format is the one chosen at creation.
    upload(it->second, image);
    it->second.size = {image.width, image.height};
    return true;
}

void GlRenderDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(static_cast<uint32_t>(id));
    if (it == textures_.end()) return;
    if (it->second.ownedByTarget) {
        logWarning("destroyTexture: texture ", static_cast<uint32_t>(id), " belongs to a render target; kept");
        return;
    }
    gl::deleteTextures(1, &it->second.name);
    textures_.erase(it);
}

PixelSize GlRenderDevice::textureSize(TextureId id) const {
    auto it = textures_.find(static_cast<uint32_t>(id));
    return it == textures_.end() ? PixelSize{} : it->second.size;
}

GLuint GlRenderDevice::glTexture(TextureId id) const {
    auto it = textures_.find(static_cast<uint32_t>(id));
    return it == textures_.end() ? 0 : it->second.name;
}

// Gives sprites a 1x1 white texture when the id is unknown, so there is something to sample.
// glTexture() returns 0 in that case, which the effect chain reads as having no ramp.
GLuint GlRenderDevice::drawTexture(TextureId id) const {
    const GLuint name = glTexture(id);
    return name != 0 ? name : whiteTexture_;
}

// ---- Render targets

RenderTargetId GlRenderDevice::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarning("createRenderTarget: bad size ", width, "x", height);
        return RenderTargetId::Screen;
    }
    auto buffer = std::make_unique<GlFramebuffer>();
    // Screen doubles as the failure value, so a caller has to check for it; passes sent to the
    // returned id would otherwise draw on the screen.
    if (!buffer->create(width, height, true)) return RenderTargetId::Screen;
    const uint32_t textureId = nextTexture_++;
    // Listed under an ordinary texture id so that sprites can draw it, and marked so that
    // updateTexture() and destroyTexture() refuse it.
    textures_[textureId] = {.name = buffer->texture(), .size = {width, height}, .ownedByTarget = true};
    const uint32_t id = nextTarget_++;
    targets_[id] = {std::move(buffer), TextureId{textureId}};
    // Creating the buffers bound and unbound a framebuffer; put the pass's back if one is open.
    if (inPass_ && !passDropped_) applyPassState();
    return RenderTargetId{id};
}

void GlRenderDevice::destroyRenderTarget(RenderTargetId id) {
    auto it = targets_.find(static_cast<uint32_t>(id));
    if (it == targets_.end()) return;
    if (inPass_ && pass_.target == id) {
        logWarning("destroyRenderTarget: target ", static_cast<uint32_t>(id), " is being drawn into; kept");
        return;
    }
    // Removes just the table entry; the GL texture goes with the framebuffer object erased next.
    textures_.erase(static_cast<uint32_t>(it->second.texture));
    targets_.erase(it);
}

TextureId GlRenderDevice::renderTargetTexture(RenderTargetId id) const {
    auto it = targets_.find(static_cast<uint32_t>(id));
    return it == targets_.end() ? TextureId::None : it->second.texture;
}

PixelSize GlRenderDevice::renderTargetSize(RenderTargetId id) const {
    return sizeOf(id);
}

PixelSize GlRenderDevice::sizeOf(RenderTargetId id) const {
    // The size given to the latest beginFrame(), and so empty before the first one.
    if (id == RenderTargetId::Screen) return screen_;
    auto it = targets_.find(static_cast<uint32_t>(id));
    if (it == targets_.end()) return {};
    return {it->second.buffer->width(), it->second.buffer->height()};
}

GLuint GlRenderDevice::framebufferOf(RenderTargetId id) const {
    if (id == RenderTargetId::Screen) {
        // While effects run, "the screen" of the scene passes is the chain's input.
        return inFrame_ && effectsThisFrame_ ? chain_.currentSceneFramebuffer() : 0;
    }
    auto it = targets_.find(static_cast<uint32_t>(id));
    return it == targets_.end() ? 0 : it->second.buffer->framebuffer();
}

Image GlRenderDevice::readPixels(RenderTargetId id) {
    // An open pass has not drawn its items yet, and the read ends by unbinding the framebuffer
    // that the pass may rely on.
    if (inPass_) {
        logWarning("readPixels: not inside a pass");
        return {};
    }
    if (id != RenderTargetId::Screen && targets_.find(static_cast<uint32_t>(id)) == targets_.end()) {
        logWarning("readPixels: unknown render target ", static_cast<uint32_t>(id));
        return {};
    }
    const PixelSize size = sizeOf(id);
    if (size.width <= 0 || size.height <= 0) {
        logWarning("readPixels: the target has no size yet (no frame begun?)");
        return {};
    }
    Image image;
    image.width = size.width;
    image.height = size.height;
    image.pixels.resize(static_cast<size_t>(size.width) * size.height * 4);
    // For the screen in a frame with effects, this reads the chain's input before applyEffects()
    // and the window afterwards.
    gl::bindFramebuffer(GL_FRAMEBUFFER, framebufferOf(id));
    gl::pixelStorei(GL_PACK_ALIGNMENT, 4);
    gl::readPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
    image.flipVertically();  // GL hands rows bottom-up
    return image;
}

std::optional<Image> GlRenderDevice::takeFrameCapture() {
    std::optional<Image> out = std::move(capture_);
    // Moving out of an optional leaves it engaged with an emptied image; the reset is what makes a
    // second call return nothing.
    capture_.reset();
    return out;
}

// ---- Frames and passes

void GlRenderDevice::beginFrame(int drawableWidth, int drawableHeight, Rect contentViewport) {
    // A pass left open belongs to the previous frame, so it is drawn before the screen size and
    // effect flags change.
    if (inPass_) endPass();
    if (inFrame_) logWarning("beginFrame: the previous frame was not ended");
    screen_ = {std::max(drawableWidth, 0), std::max(drawableHeight, 0)};
    content_ = contentViewport;
    inFrame_ = true;
    stats_ = {};
    effectsThisFrame_ = false;
    effectsApplied_ = false;
    if (effects().anyEnabled() && screen_.width > 0 && screen_.height > 0) {
        // If the chain cannot supply a buffer it returns 0, and the frame's passes draw straight
        // to the window.
        effectsThisFrame_ = chain_.sceneFramebuffer(screen_.width, screen_.height) != 0;
    }
}

void GlRenderDevice::applyPassState() {
    const PixelRect rect = viewportPixels(pass_.viewport, sizeOf(pass_.target));
    gl::bindFramebuffer(GL_FRAMEBUFFER, framebufferOf(pass_.target));
    gl::viewport(rect.x, rect.y, rect.width, rect.height);
    // glClear ignores the viewport but obeys the scissor; without it, a pass covering part of a
    // target would clear all of it.
    gl::enable(GL_SCISSOR_TEST);
    gl::scissor(rect.x, rect.y, rect.width, rect.height);
    gl::colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlRenderDevice::beginPass(const PassDesc& pass) {
    if (!inFrame_ || inPass_) {
        logWarning("beginPass: only inside a frame and outside another pass; pass ignored");
        return;
    }
    inPass_ = true;
    pass_ = pass;
    list_.clear();
    // A dropped pass still counts as open, so its draws are swallowed without a warning each and
    // endPass() closes it as usual.
    passDropped_ = pass.target != RenderTargetId::Screen && targets_.find(static_cast<uint32_t>(pass.target)) == targets_.end();
    if (passDropped_) {
        logWarning("beginPass: unknown render target ", static_cast<uint32_t>(pass.target), "; pass dropped");
        return;
    }
    // Clearing happens at once and not in endPass(), which returns early for an empty list, so a
    // pass without items still clears.
    if (pass.clearColor || pass.clearDepth) {
        applyPassState();
        GLbitfield mask = 0;
        if (pass.clearColor) {
            gl::clearColor(pass.clearColor->r, pass.clearColor->g, pass.clearColor->b, pass.clearColor->a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (pass.clearDepth) {
            // glClear leaves the depth buffer untouched while depth writes are off.
            gl::depthMask(GL_TRUE);
            mask |= GL_DEPTH_BUFFER_BIT;
        }
        gl::clear(mask);
        restoreRestingState();
    }
}

void GlRenderDevice::draw(const DrawItem& item) {
    if (!inPass_) {
        logWarning("draw: outside a pass; ignored");
        return;
    }
    if (passDropped_) return;
    // The list decides how many vertices an item becomes, so the count is taken as the difference.
    const size_t before = list_.vertices().size();
    list_.append(item);
    stats_.vertices += static_cast<uint32_t>(list_.vertices().size() - before);
}

void GlRenderDevice::uploadPass() {
    const size_t vertexBytes = list_.vertices().size() * sizeof(Vertex);
    const size_t indexBytes = list_.indices().size() * sizeof(uint32_t);
    // Binding the vertex array brings the index buffer with it; the array buffer is not part of
    // that state and is bound separately for the upload.
    gl::bindVertexArray(vertexArray_);
    // The buffers keep their storage from pass to pass and only grow, to the largest pass seen;
    // each pass writes over the front of them. Asking for fresh storage every pass instead costs
    // the driver a heap block per buffer per pass, which a software driver does not give back
    // to the system any sooner.
    gl::bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (vertexBytes > vertexCapacity_) {
        vertexCapacity_ = grownCapacity(vertexCapacity_, vertexBytes);
        // New storage discards the old contents, which costs nothing as the whole pass is written
        // right after.
        gl::bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    gl::bufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list_.vertices().data());
    if (indexBytes > indexCapacity_) {
        indexCapacity_ = grownCapacity(indexCapacity_, indexBytes);
        gl::bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    gl::bufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), list_.indices().data());
}

void GlRenderDevice::applyBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        gl::disable(GL_BLEND);
        return;
    }
    gl::enable(GL_BLEND);
    gl::blendEquation(GL_FUNC_ADD);
    switch (blend) {
        case BlendMode::Alpha:
            // Colour is weighted by source alpha but alpha by one, so the target's alpha builds up
            // as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where weighting it as well
            // would give 0.5.
            gl::blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Adds light to the colour and leaves the target's alpha as it was.
            gl::blendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            // The source colour is expected to be multiplied by its alpha already, so its factor
            // is one; endPass() sets uPremultiply for this mode.
            gl::blendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Opaque:
            break;
    }
}

void GlRenderDevice::endPass() {
    if (!inPass_) return;
    // Cleared before the early returns, so dropped and empty passes close as well.
    inPass_ = false;
    if (passDropped_) return;
    // Empty passes are counted, dropped ones are not.
    stats_.passes++;
    const auto& batches = list_.batches();
    if (batches.empty()) return;

    // Set again even if beginPass() did so for a clear, because the clear ended in the resting
    // state.
    applyPassState();
    uploadPass();
    gl::useProgram(sprite_.id());
    gl::uniformMatrix4fv(uViewProjection_, 1, GL_FALSE, &pass_.viewProjection[0][0]);
    gl::activeTexture(GL_TEXTURE0);

    // Only what differs from the previous batch is sent; the first batch sends everything.
    const DrawItem* last = nullptr;
    for (const DrawBatch& batch : batches) {
        const DrawItem& s = batch.state;
        if (last == nullptr || s.texture != last->texture) gl::bindTexture(GL_TEXTURE_2D, drawTexture(s.texture));
        if (last == nullptr || s.blend != last->blend) {
            applyBlend(s.blend);
            gl::uniform1f(uPremultiply_, s.blend == BlendMode::Premultiplied ? 1.0f : 0.0f);
        }
        if (last == nullptr || s.depthTest != last->depthTest) {
            if (s.depthTest) {
                gl::enable(GL_DEPTH_TEST);
                // Items at equal depth pass the test, so among them the later one draws on top.
                gl::depthFunc(GL_LEQUAL);
            } else {
                gl::disable(GL_DEPTH_TEST);
            }
        }
        // GL updates no depth while the depth test is off, so depthWrite takes effect only
        // together with depthTest.
        if (last == nullptr || s.depthWrite != last->depthWrite) gl::depthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        if (last == nullptr || !(s.tint == last->tint)) gl::uniform4f(uTint_, s.tint.r, s.tint.g, s.tint.b, s.tint.a);
        if (last == nullptr || s.uvOffset != last->uvOffset) gl::uniform2f(uUvOffset_, s.uvOffset.x, s.uvOffset.y);
        // With an index buffer bound, the last argument is a byte offset and not an address:
        // firstIndex 6 becomes 24.
        gl::drawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
        last = &s;
    }
    stats_.drawCalls += static_cast<uint32_t>(batches.size());
    restoreRestingState();
}

void GlRenderDevice::restoreRestingState() {
    gl::disable(GL_BLEND);
    gl::disable(GL_DEPTH_TEST);
    gl::disable(GL_SCISSOR_TEST);
    gl::depthMask(GL_TRUE);
    gl::bindTexture(GL_TEXTURE_2D, 0);
    gl::bindVertexArray(0);
    gl::bindBuffer(GL_ARRAY_BUFFER, 0);
    gl::useProgram(0);
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Can be called before endFrame(), so that screen passes opened afterwards draw on top of the
// effects. It takes effect once a frame, and the call in endFrame() then does nothing more.
void GlRenderDevice::applyEffects() {
    if (inPass_) endPass();
    if (!inFrame_ || effectsApplied_) return;
    effectsApplied_ = true;
    if (effectsThisFrame_) {
        // An id that is unknown gives 0, and the chain leaves the colour ramp out.
        const GLuint ramp = glTexture(effects().colorRamp.rampTex);
        stats_.effectDrawCalls = chain_.run(effects(), ramp, content_, 0);
        effectsThisFrame_ = false;  // from here "the screen" is the screen itself
    } else {
        // Tells the chain that this frame bypassed it, so a later motion blur does not mix in an
        // outdated picture.
        chain_.skipFrame();
    }
}

void GlRenderDevice::endFrame() {
    if (inPass_) {
        logWarning("endFrame: a pass was still open; ended it");
        endPass();
    }
    if (!inFrame_) return;
    // Runs before the capture, so the captured image includes the effects.
    applyEffects();
    inFrame_ = false;
    if (captureRequested_) {
        captureRequested_ = false;
        // Read before presenting, because a swap may leave the back buffer's contents undefined.
        capture_ = readPixels(RenderTargetId::Screen);
    }
    // Copied once the counts are complete, so lastStats_ keeps a whole frame's figures while the
    // next frame restarts stats_.
    lastStats_ = stats_;
    // The frame is complete: hand it to the driver now. Showing it on a screen does that anyway,
    // but an offscreen surface's swap does nothing, and a software driver then keeps piling the
    // frames' work into one ever larger batch (tens of megabytes) before it draws any of it.
    gl::flush();
    // An empty present function is allowed; the frame is then flushed but not shown from here.
    if (present_) present_();
}

}  // namespace rt
