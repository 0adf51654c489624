#pragma once
// The GL entry points the backend uses, fetched at run time through the window layer's loader so
// the same code runs on desktop GL 3.3 core and on GLES 3.0. Every function here exists in both.
// The pointers are process-wide: GL contexts of one process share one driver.
#include <GL/glcorearb.h>

namespace rt::gl {

// Returns the address of a GL function by its name ("glDrawElements"), or null.
using ProcLoader = void* (*)(const char* name);

// Fills every pointer below; false (and a log line naming the first missing one) when the driver
// lacks any of them. Needs a current context.
bool load(ProcLoader loader);

inline PFNGLGETSTRINGPROC getString = nullptr;
inline PFNGLGETINTEGERVPROC getIntegerv = nullptr;
inline PFNGLGETERRORPROC getError = nullptr;
inline PFNGLENABLEPROC enable = nullptr;
inline PFNGLDISABLEPROC disable = nullptr;
inline PFNGLBLENDFUNCSEPARATEPROC blendFuncSeparate = nullptr;
inline PFNGLBLENDEQUATIONPROC blendEquation = nullptr;
inline PFNGLBLENDCOLORPROC blendColor = nullptr;
inline PFNGLDEPTHFUNCPROC depthFunc = nullptr;
inline PFNGLDEPTHMASKPROC depthMask = nullptr;
inline PFNGLCOLORMASKPROC colorMask = nullptr;
inline PFNGLVIEWPORTPROC viewport = nullptr;
inline PFNGLSCISSORPROC scissor = nullptr;
inline PFNGLCLEARCOLORPROC clearColor = nullptr;
inline PFNGLCLEARPROC clear = nullptr;
inline PFNGLREADPIXELSPROC readPixels = nullptr;
inline PFNGLPIXELSTOREIPROC pixelStorei = nullptr;
inline PFNGLFLUSHPROC flush = nullptr;

inline PFNGLGENTEXTURESPROC genTextures = nullptr;
inline PFNGLDELETETEXTURESPROC deleteTextures = nullptr;
inline PFNGLBINDTEXTUREPROC bindTexture = nullptr;
inline PFNGLACTIVETEXTUREPROC activeTexture = nullptr;
inline PFNGLTEXIMAGE2DPROC texImage2D = nullptr;
inline PFNGLTEXSUBIMAGE2DPROC texSubImage2D = nullptr;
inline PFNGLTEXPARAMETERIPROC texParameteri = nullptr;

inline PFNGLGENBUFFERSPROC genBuffers = nullptr;
inline PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;
inline PFNGLBINDBUFFERPROC bindBuffer = nullptr;
inline PFNGLBUFFERDATAPROC bufferData = nullptr;
inline PFNGLBUFFERSUBDATAPROC bufferSubData = nullptr;
inline PFNGLGENVERTEXARRAYSPROC genVertexArrays = nullptr;
inline PFNGLDELETEVERTEXARRAYSPROC deleteVertexArrays = nullptr;
inline PFNGLBINDVERTEXARRAYPROC bindVertexArray = nullptr;
inline PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray = nullptr;
inline PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer = nullptr;
inline PFNGLDRAWELEMENTSPROC drawElements = nullptr;
inline PFNGLDRAWARRAYSPROC drawArrays = nullptr;

inline PFNGLCREATESHADERPROC createShader = nullptr;
inline PFNGLSHADERSOURCEPROC shaderSource = nullptr;
inline PFNGLCOMPILESHADERPROC compileShader = nullptr;
inline PFNGLGETSHADERIVPROC getShaderiv = nullptr;
inline PFNGLGETSHADERINFOLOGPROC getShaderInfoLog = nullptr;
inline PFNGLDELETESHADERPROC deleteShader = nullptr;
inline PFNGLCREATEPROGRAMPROC createProgram = nullptr;
inline PFNGLATTACHSHADERPROC attachShader = nullptr;
inline PFNGLLINKPROGRAMPROC linkProgram = nullptr;
inline PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
inline PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog = nullptr;
inline PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
inline PFNGLUSEPROGRAMPROC useProgram = nullptr;
inline PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = nullptr;
inline PFNGLUNIFORM1IPROC uniform1i = nullptr;
inline PFNGLUNIFORM1UIPROC uniform1ui = nullptr;
inline PFNGLUNIFORM1FPROC uniform1f = nullptr;
inline PFNGLUNIFORM2FPROC uniform2f = nullptr;
inline PFNGLUNIFORM4FPROC uniform4f = nullptr;
inline PFNGLUNIFORMMATRIX4FVPROC uniformMatrix4fv = nullptr;

inline PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
inline PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
inline PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
inline PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
inline PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
inline PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
inline PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
inline PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
inline PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
inline PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;

}  // namespace rt::gl
