#pragma once
// Runs the image effects over the finished scene: while any effect is on, the frame's screen
// passes draw into sceneFramebuffer() instead of the window, and run() takes that picture through
// the enabled effects, in order, the last one writing to the window's framebuffer.
//
// Owns its shaders and full-size buffers, both made on first use (the buffers resized with the
// drawable): a game that never turns an effect on never pays for their compiling or memory.
// Create and destroy with the context current.
#include <cstdint>

#include "platform/gl/gl_framebuffer.h"
#include "platform/gl/gl_program.h"
#include "runtime/render/image_effects.h"

namespace rt {

class GlEffectChain {
public:
    GlEffectChain() = default;
    GlEffectChain(const GlEffectChain&) = delete;
    GlEffectChain& operator=(const GlEffectChain&) = delete;
    ~GlEffectChain();

    // The shading language its shaders are built in, when first needed.
    void init(GlslDialect dialect) { dialect_ = dialect; }

    // The scene buffer for a frame of this size (with depth); 0 if it or a shader cannot be made
    // (a shader that does not build is logged once, and the effects stay off).
    GLuint sceneFramebuffer(int width, int height);
    // The scene buffer as last made by sceneFramebuffer (0 before that).
    GLuint currentSceneFramebuffer() const { return scene_.framebuffer(); }

    // Applies `settings` to the scene buffer and writes the result to `outputFramebuffer`.
    // `content` is the game's picture in drawable pixels (lower-left origin). `rampTexture` is the
    // GL name of colorRamp.rampTex (0 skips that effect). Returns the draw calls made. Leaves GL
    // in the backend's resting state (no blending, depth or scissor; nothing bound).
    uint32_t run(const ImageEffectChain& settings, GLuint rampTexture, Rect content, GLuint outputFramebuffer);

    // A frame went to the screen without the chain; motion blur starts afresh next time.
    void skipFrame() { accumulationValid_ = false; }

private:
    struct Output {
        GLuint framebuffer;
        GLuint texture;  // 0 for the window's framebuffer
    };

    // Builds the shaders the first time; false from then on if one did not build.
    bool ensureShaders();
    Output pickOutput(bool last, GLuint outputFramebuffer, GLuint source);
    void drawFullscreen(GLuint program, GLuint framebuffer, GLuint source);

    // Uniform locations, looked up once; -1 where a program has no such uniform.
    struct Uniforms {
        GLint content = -1;
        GLint targetSize = -1;
        GLint rampOffset = -1;
        GLint byChannel = -1;
        GLint seed = -1;
        GLint grainIntensity = -1;
        GLint grainSize = -1;
        GLint scratchIntensity = -1;
        GLint scratchFrequency = -1;
        GLint intensity = -1;
        GLint aberration = -1;
    };

    GlProgram copy_;
    GlProgram colorRamp_;
    GlProgram noise_;
    GlProgram vignette_;
    Uniforms rampUniforms_;
    Uniforms noiseUniforms_;
    Uniforms vignetteUniforms_;
    GLuint vertexArray_ = 0;
    GlslDialect dialect_ = GlslDialect::Desktop330;
    enum class Shaders { NotBuilt, Built, Failed } shaders_ = Shaders::NotBuilt;

    GlFramebuffer scene_;
    GlFramebuffer ping_;
    GlFramebuffer pong_;
    GlFramebuffer accumulation_;
    bool accumulationValid_ = false;  // false: the next blur starts from the current frame
    uint32_t frameCounter_ = 0;
};

}  // namespace rt
