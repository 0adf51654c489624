/*
 * Takes the scene picture through colour ramp, motion blur, noise and vignette, each drawn as one
 * full-screen triangle that samples the previous result. sceneFramebuffer() must succeed first,
 * since it builds the shaders and the buffer that run() reads and takes its size from. In run(),
 * the enabled stages are counted up front, and the one that completes the count writes to the
 * output while earlier ones use intermediate buffers. Motion blur also keeps a picture of its own
 * from frame to frame.
 */
#include "platform/gl/gl_effect_chain.h"

#include <algorithm>
#include <bit>

#include "platform/gl/gl_shader_sources.h"
#include "runtime/core/log.h"

namespace rt {

namespace {

namespace limits {
constexpr float maxBlurAmount = 0.95f;  // beyond this the 8-bit accumulation never lets go
}  // namespace limits

// Mixes the frame number with the effect's seed, so the noise changes from frame to frame yet
// repeats for the same pair. The arithmetic is unsigned, so overflow simply wraps.
uint32_t mixSeed(uint32_t frame, float seed) {
    uint32_t x = frame * 747796405u + 2891336453u;
    // Takes the float's bits and not its value: seeds 0.1 and 0.2 would both convert to 0, but
    // their bits differ.
    x ^= std::bit_cast<uint32_t>(seed) * 2654435761u;
    x ^= x >> 16;
    return x;
}

}  // namespace

GlEffectChain::~GlEffectChain() {
    if (vertexArray_ != 0) gl::deleteVertexArrays(1, &vertexArray_);
}

bool GlEffectChain::ensureShaders() {
    if (shaders_ != Shaders::NotBuilt) return shaders_ == Shaders::Built;
    using namespace gl_shaders;
    // Set before the builds so that the early return leaves Failed behind, and later frames
    // neither compile nor log again.
    shaders_ = Shaders::Failed;  // the programs log what went wrong
    if (!copy_.build(dialect_, "effect copy", fullscreenVertex, copyFragment) ||
        !colorRamp_.build(dialect_, "color ramp", fullscreenVertex, colorRampFragment) ||
        !noise_.build(dialect_, "noise and scratches", fullscreenVertex, noiseFragment) ||
        !vignette_.build(dialect_, "vignette", fullscreenVertex, vignetteFragment)) {
        return false;
    }
    shaders_ = Shaders::Built;
    // Core profiles draw nothing without a vertex array bound, even one with no attributes.
    gl::genVertexArrays(1, &vertexArray_);
    // Sampler units are stored in each program, so setting them once is enough: the picture on
    // unit 0 and the ramp on unit 1.
    for (const GlProgram* program : {&copy_, &colorRamp_, &noise_, &vignette_}) {
        gl::useProgram(program->id());
        gl::uniform1i(program->uniform("uSource"), 0);
    }
    gl::useProgram(colorRamp_.id());
    gl::uniform1i(colorRamp_.uniform("_RampTex"), 1);
    gl::useProgram(0);

    rampUniforms_.content = colorRamp_.uniform("uContent");
    rampUniforms_.rampOffset = colorRamp_.uniform("uRampOffset");
    rampUniforms_.byChannel = colorRamp_.uniform("uByChannel");
    noiseUniforms_.content = noise_.uniform("uContent");
    noiseUniforms_.targetSize = noise_.uniform("uTargetSize");
    noiseUniforms_.seed = noise_.uniform("uSeed");
    noiseUniforms_.grainIntensity = noise_.uniform("uGrainIntensity");
    noiseUniforms_.grainSize = noise_.uniform("uGrainSize");
    noiseUniforms_.scratchIntensity = noise_.uniform("uScratchIntensity");
    noiseUniforms_.scratchFrequency = noise_.uniform("uScratchFrequency");
    vignetteUniforms_.content = vignette_.uniform("uContent");
    vignetteUniforms_.targetSize = vignette_.uniform("uTargetSize");
    vignetteUniforms_.intensity = vignette_.uniform("uIntensity");
    vignetteUniforms_.aberration = vignette_.uniform("uAberration");
    return true;
}

GLuint GlEffectChain::sceneFramebuffer(int width, int height) {
    if (!ensureShaders() || !scene_.ensure(width, height, true)) return 0;
    return scene_.framebuffer();
}

// Chooses where a stage writes. A texture must not be sampled while it is being drawn into, so the
// buffer that is not the source is taken: ping after the scene or the accumulation, pong after
// ping, then ping again.
GlEffectChain::Output GlEffectChain::pickOutput(bool last, GLuint outputFramebuffer, GLuint source) {
    if (last) return {outputFramebuffer, 0};
    GlFramebuffer& target = ping_.texture() != source ? ping_ : pong_;
    target.ensure(scene_.width(), scene_.height(), false);
    return {target.framebuffer(), target.texture()};
}

// Selects unit 0 itself, so a caller may leave another unit active. Uniforms set before the call
// still hold, as they belong to the program.
void GlEffectChain::drawFullscreen(GLuint program, GLuint framebuffer, GLuint source) {
    gl::bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::useProgram(program);
    gl::activeTexture(GL_TEXTURE0);
    gl::bindTexture(GL_TEXTURE_2D, source);
    gl::drawArrays(GL_TRIANGLES, 0, 3);
}

uint32_t GlEffectChain::run(const ImageEffectChain& settings, GLuint rampTexture, Rect content,
                            GLuint outputFramebuffer) {
    if (!scene_.valid()) return 0;
    const int width = scene_.width(), height = scene_.height();
    // An empty content rectangle stands for the whole drawable.
    if (content.width <= 0 || content.height <= 0) content = {0, 0, float(width), float(height)};
    // The shaders get the content area as fractions of the drawable: x = 100 in a width of 400
    // becomes 0.25.
    const float cx = content.x / width, cy = content.y / height;
    const float cw = content.width / width, ch = content.height / height;

    // The same flags count the stages and run them. If a ramp without a texture were counted but
    // skipped, no stage would reach the total and the output would stay unwritten.
    const bool ramp = settings.colorRamp.enabled && rampTexture != 0;
    const bool blur = settings.motionBlur.enabled;
    const bool noise = settings.noiseAndScratches.enabled;
    const bool vignette = settings.vignette.enabled;
    const int stages = int(ramp) + int(blur) + int(noise) + int(vignette);
    ++frameCounter_;

    gl::disable(GL_DEPTH_TEST);
    gl::disable(GL_SCISSOR_TEST);
    gl::disable(GL_BLEND);
    gl::depthMask(GL_FALSE);
    gl::colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::viewport(0, 0, width, height);
    gl::bindVertexArray(vertexArray_);

    uint32_t draws = 0;
    int done = 0;
    GLuint source = scene_.texture();
    // With ramp and vignette on, stages is 2: the ramp raises done to 1 and gets a buffer, the
    // vignette raises it to 2 and gets the output. Call it exactly once per stage.
    auto next = [&]() { return pickOutput(++done == stages, outputFramebuffer, source); };

    if (stages == 0) {
        drawFullscreen(copy_.id(), outputFramebuffer, source);
        ++draws;
    }
    if (ramp) {
        const Output out = next();
        gl::useProgram(colorRamp_.id());
        gl::uniform1f(rampUniforms_.rampOffset, settings.colorRamp.rampOffset);
        gl::uniform1f(rampUniforms_.byChannel, settings.colorRamp.byChannel ? 1.0f : 0.0f);
        gl::uniform4f(rampUniforms_.content, cx, cy, cw, ch);
        gl::activeTexture(GL_TEXTURE1);
        gl::bindTexture(GL_TEXTURE_2D, rampTexture);
        drawFullscreen(colorRamp_.id(), out.framebuffer, source);
        // drawFullscreen() left unit 0 active, so unit 1 is selected again to unbind the ramp.
        gl::activeTexture(GL_TEXTURE1);
        gl::bindTexture(GL_TEXTURE_2D, 0);
        source = out.texture;
        ++draws;
    }
    if (blur) {
        // Compared before ensure(), which recreates the buffer at the new size and so loses the
        // old picture.
        if (accumulation_.width() != width || accumulation_.height() != height) accumulationValid_ = false;
        accumulation_.ensure(width, height, false);
        if (accumulationValid_) {
            // accumulation = current * (1 - amount) + accumulation * amount
            const float amount = std::clamp(settings.motionBlur.blurAmount, 0.0f, limits::maxBlurAmount);
            gl::enable(GL_BLEND);
            gl::blendEquation(GL_FUNC_ADD);
            // The constant's alpha is the share of the new picture: an amount of 0.8 mixes 0.2 of
            // the current frame with 0.8 of the accumulation.
            gl::blendColor(0, 0, 0, 1.0f - amount);
            gl::blendFuncSeparate(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA,
                                  GL_ONE_MINUS_CONSTANT_ALPHA);
        }
        // Without a valid history, blending is still off here and the draw is a plain copy that
        // starts the accumulation.
        drawFullscreen(copy_.id(), accumulation_.framebuffer(), source);
        gl::disable(GL_BLEND);
        accumulationValid_ = true;
        source = accumulation_.texture();
        ++draws;
        // The accumulation has to survive into the next frame, so blur never draws straight to the
        // output; as the last stage it costs one extra copy.
        if (++done == stages) {
            drawFullscreen(copy_.id(), outputFramebuffer, source);
            ++draws;
        }
    } else {
        accumulationValid_ = false;
    }
    if (noise) {
        const NoiseAndScratchesEffect& n = settings.noiseAndScratches;
        const Output out = next();
        gl::useProgram(noise_.id());
        const Uniforms& u = noiseUniforms_;
        gl::uniform4f(u.content, cx, cy, cw, ch);
        gl::uniform2f(u.targetSize, float(width), float(height));
        gl::uniform1ui(u.seed, mixSeed(frameCounter_, n.seed));
        gl::uniform1f(u.grainIntensity, std::clamp(n.grainIntensity, 0.0f, 1.0f));
        gl::uniform1f(u.grainSize, std::max(n.grainSize, 1.0f));
        gl::uniform1f(u.scratchIntensity, std::clamp(n.scratchIntensity, 0.0f, 1.0f));
        gl::uniform1f(u.scratchFrequency, std::clamp(n.scratchFrequency, 0.0f, 1.0f));
        drawFullscreen(noise_.id(), out.framebuffer, source);
        source = out.texture;
        ++draws;
    }
    if (vignette) {
        const Output out = next();
        gl::useProgram(vignette_.id());
        const Uniforms& u = vignetteUniforms_;
        gl::uniform4f(u.content, cx, cy, cw, ch);
        gl::uniform2f(u.targetSize, float(width), float(height));
        gl::uniform1f(u.intensity, std::clamp(settings.vignette.intensity, 0.0f, 1.0f));
        gl::uniform1f(u.aberration, std::max(settings.vignette.chromaticAberration, 0.0f));
        drawFullscreen(vignette_.id(), out.framebuffer, source);
        source = out.texture;
        ++draws;
    }

    // Blending, depth test and scissor are already off here, so only the bindings and the depth
    // mask need resetting.
    gl::bindTexture(GL_TEXTURE_2D, 0);
    gl::bindVertexArray(0);
    gl::useProgram(0);
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::depthMask(GL_TRUE);
    return draws;
}

}  // namespace rt
