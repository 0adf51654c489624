/*
 * Fills the process-wide GL function pointers by asking the window layer's loader for each name in
 * turn. One small functor casts every address to its pointer's own type and remembers the first
 * name that was not found. load() has to succeed before other backend code calls GL, because until
 * then the pointers are null. A miss does not stop the list; it is reported once at the end.
 */
#include "platform/gl/gl_api.h"

#include "runtime/core/log.h"

namespace rt::gl {

namespace {

// Carries the loader and the first failure through the long list in load(), so that no single line
// there needs a check of its own.
class Loader {
public:
    explicit Loader(ProcLoader loader) : loader_(loader) {}

    // Fn is deduced from the pointer passed in, so the cast has the declared type. The compiler
    // cannot compare the name string with the pointer, so the two must be kept matched by hand.
    template <typename Fn>
    void operator()(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(loader_(name));
        if (fn == nullptr && missing_ == nullptr) missing_ = name;
    }

    const char* missing() const { return missing_; }

private:
    ProcLoader loader_;
    // Points at a string literal from load(), so there is nothing to copy or free.
    const char* missing_ = nullptr;
};

}  // namespace

bool load(ProcLoader loader) {
    if (loader == nullptr) {
        logError("GL: no function loader");
        return false;
    }
    Loader get(loader);
    get(getString, "glGetString");
    get(getIntegerv, "glGetIntegerv");
    get(getError, "glGetError");
    get(enable, "glEnable");
    get(disable, "glDisable");
    get(blendFuncSeparate, "glBlendFuncSeparate");
    get(blendEquation, "glBlendEquation");
    get(blendColor, "glBlendColor");
    get(depthFunc, "glDepthFunc");
    get(depthMask, "glDepthMask");
    get(colorMask, "glColorMask");
    get(viewport, "glViewport");
    get(scissor, "glScissor");
    get(clearColor, "glClearColor");
    get(clear, "glClear");
    get(readPixels, "glReadPixels");
    get(pixelStorei, "glPixelStorei");
    get(flush, "glFlush");

    get(genTextures, "glGenTextures");
    get(deleteTextures, "glDeleteTextures");
    get(bindTexture, "glBindTexture");
    get(activeTexture, "glActiveTexture");
    get(texImage2D, "glTexImage2D");
    get(texSubImage2D, "glTexSubImage2D");
    get(texParameteri, "glTexParameteri");

    get(genBuffers, "glGenBuffers");
    get(deleteBuffers, "glDeleteBuffers");
    get(bindBuffer, "glBindBuffer");
    get(bufferData, "glBufferData");
    get(bufferSubData, "glBufferSubData");
    get(genVertexArrays, "glGenVertexArrays");
    get(deleteVertexArrays, "glDeleteVertexArrays");
    get(bindVertexArray, "glBindVertexArray");
    get(enableVertexAttribArray, "glEnableVertexAttribArray");
    get(vertexAttribPointer, "glVertexAttribPointer");
    get(drawElements, "glDrawElements");
    get(drawArrays, "glDrawArrays");

    get(createShader, "glCreateShader");
    get(shaderSource, "glShaderSource");
    get(compileShader, "glCompileShader");
    get(getShaderiv, "glGetShaderiv");
    get(getShaderInfoLog, "glGetShaderInfoLog");
    get(deleteShader, "glDeleteShader");
    get(createProgram, "glCreateProgram");
    get(attachShader, "glAttachShader");
    get(linkProgram, "glLinkProgram");
    get(getProgramiv, "glGetProgramiv");
    get(getProgramInfoLog, "glGetProgramInfoLog");
    get(deleteProgram, "glDeleteProgram");
    get(useProgram, "glUseProgram");
    get(getUniformLocation, "glGetUniformLocation");
    get(uniform1i, "glUniform1i");
    get(uniform1ui, "glUniform1ui");
    get(uniform1f, "glUniform1f");
    get(uniform2f, "glUniform2f");
    get(uniform4f, "glUniform4f");
    get(uniformMatrix4fv, "glUniformMatrix4fv");

    get(genFramebuffers, "glGenFramebuffers");
    get(deleteFramebuffers, "glDeleteFramebuffers");
    get(bindFramebuffer, "glBindFramebuffer");
    get(framebufferTexture2D, "glFramebufferTexture2D");
    get(checkFramebufferStatus, "glCheckFramebufferStatus");
    get(genRenderbuffers, "glGenRenderbuffers");
    get(deleteRenderbuffers, "glDeleteRenderbuffers");
    get(bindRenderbuffer, "glBindRenderbuffer");
    get(renderbufferStorage, "glRenderbufferStorage");
    get(framebufferRenderbuffer, "glFramebufferRenderbuffer");

    // Pointers that were found stay set after a failure, so a single non-null pointer does not
    // prove that load() succeeded.
    if (get.missing() != nullptr) {
        logError("GL: the driver lacks ", get.missing());
        return false;
    }
    return true;
}

}  // namespace rt::gl
