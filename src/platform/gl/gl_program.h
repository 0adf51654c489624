#pragma once
// A linked shader program. Shader bodies are written once in the common subset of GLSL 3.30 core
// and GLSL ES 3.00; the version line (and the ES precision line) is put in front here, chosen by
// the context the program is built for.
#include <string_view>

#include "platform/gl/gl_api.h"

namespace rt {

enum class GlslDialect { Desktop330, Es300 };

// Desktop330 for a desktop GL context, Es300 when GL_VERSION says "OpenGL ES".
GlslDialect detectGlslDialect();

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    ~GlProgram();

    // Compiles and links; false with the driver's log on failure (the program stays empty).
    // `name` only labels log lines.
    bool build(GlslDialect dialect, std::string_view name, std::string_view vertexBody,
               std::string_view fragmentBody);

    GLuint id() const { return id_; }
    bool valid() const { return id_ != 0; }
    // -1 when the uniform does not exist or was optimised away; GL ignores writes to -1.
    GLint uniform(const char* name) const { return gl::getUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace rt
