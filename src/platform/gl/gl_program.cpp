/*
 * Turns shader source into a linked GL program. build() picks the prelude for the dialect,
 * compiles the vertex and then the fragment stage, links them, and takes over the new program only
 * once linking has succeeded. Compiler and linker messages go to the log under the caller's label.
 * GL must be loaded and a context current before any of it is used.
 */
#include "platform/gl/gl_program.h"

#include <cstring>
#include <string>

#include "runtime/core/log.h"

namespace rt {

namespace {

constexpr std::string_view desktopPrelude = "#version 330 core\n";
constexpr std::string_view esPrelude = "#version 300 es\nprecision highp float;\n";

// Returns 0 after logging on failure; otherwise the caller owns the shader object.
GLuint compile(GLenum stage, std::string_view prelude, std::string_view body, std::string_view name) {
    const GLuint shader = gl::createShader(stage);
    const char* sources[] = {prelude.data(), body.data()};
    // The views need not end in a null character, so their lengths are passed along. GL joins the
    // two strings in order, which puts the version line first, where GLSL requires it.
    const GLint lengths[] = {static_cast<GLint>(prelude.size()), static_cast<GLint>(body.size())};
    gl::shaderSource(shader, 2, sources, lengths);
    gl::compileShader(shader);
    GLint ok = GL_FALSE;
    gl::getShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl::getShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The reported length includes the terminating null. At least one character is reserved so
        // there is a valid buffer when the log is empty.
        std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        gl::getShaderInfoLog(shader, length, nullptr, text.data());
        logError("GL: ", name, (stage == GL_VERTEX_SHADER ? " vertex" : " fragment"),
                 " shader does not compile: ", text.c_str());
        gl::deleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// Compares the 9 characters of "OpenGL ES", the start of a GLES version string; a null string
// falls through to desktop.
GlslDialect detectGlslDialect() {
    const auto* version = reinterpret_cast<const char*>(gl::getString(GL_VERSION));
    if (version != nullptr && std::strncmp(version, "OpenGL ES", 9) == 0) return GlslDialect::Es300;
    return GlslDialect::Desktop330;
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) gl::deleteProgram(id_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

GlProgram::~GlProgram() {
    if (id_ != 0) gl::deleteProgram(id_);
}

bool GlProgram::build(GlslDialect dialect, std::string_view name, std::string_view vertexBody,
                      std::string_view fragmentBody) {
    const std::string_view prelude = dialect == GlslDialect::Es300 ? esPrelude : desktopPrelude;
    const GLuint vs = compile(GL_VERTEX_SHADER, prelude, vertexBody, name);
    // The fragment stage is skipped when the vertex stage failed, so only the first failure is
    // logged.
    const GLuint fs = vs != 0 ? compile(GL_FRAGMENT_SHADER, prelude, fragmentBody, name) : 0;
    if (vs == 0 || fs == 0) {
        if (vs != 0) gl::deleteShader(vs);
        return false;
    }
    const GLuint program = gl::createProgram();
    gl::attachShader(program, vs);
    gl::attachShader(program, fs);
    gl::linkProgram(program);
    // Linked programs keep their code; the shader objects are only needed for linking.
    gl::deleteShader(vs);
    gl::deleteShader(fs);
    GLint ok = GL_FALSE;
    gl::getProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl::getProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
        gl::getProgramInfoLog(program, length, nullptr, text.data());
        logError("GL: ", name, " program does not link: ", text.c_str());
        gl::deleteProgram(program);
        return false;
    }
    // The old program is replaced only here, so a failed rebuild leaves the previous one in place.
    if (id_ != 0) gl::deleteProgram(id_);
    id_ = program;
    return true;
}

}  // namespace rt
