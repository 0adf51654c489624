#pragma once
// Shader bodies, valid as GLSL 3.30 core and as GLSL ES 3.00 once GlProgram puts the version line
// in front. Keep to the common subset: layout locations on inputs only, no texture2D, no
// double-underscore names, integer ops with explicit U suffixes.
#include <string_view>

namespace rt::gl_shaders {

// ---- Scene drawing. The vertex colour and the item's tint are straight alpha; for premultiplied
// blending they are premultiplied here so that fading a premultiplied texture works.
inline constexpr std::string_view spriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uTint;
uniform vec2 uUvOffset;
uniform float uPremultiply;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv + uUvOffset;
    vec4 c = aColor * uTint;
    c.rgb *= mix(1.0, c.a, uPremultiply);
    vColor = c;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr std::string_view spriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// ---- Full-screen effect passes: one triangle covering the target, no vertex buffer.
// uContent is the game's picture inside the target in 0..1 units (x, y, width, height); pixels
// outside it (letterbox bars) pass through untouched.
inline constexpr std::string_view fullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr std::string_view copyFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uSource, vUv);
}
)";

inline constexpr std::string_view colorRampFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D _RampTex;
uniform float uRampOffset;
uniform float uByChannel;
uniform vec4 uContent;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = texture(uSource, vUv);
    vec2 local = (vUv - uContent.xy) / uContent.zw;
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0)))) {
        fragColor = c;
        return;
    }
    if (uByChannel > 0.5) {
        vec3 at = clamp(c.rgb + uRampOffset, 0.0, 1.0);
        fragColor = vec4(texture(_RampTex, vec2(at.r, 0.5)).r, texture(_RampTex, vec2(at.g, 0.5)).g,
                         texture(_RampTex, vec2(at.b, 0.5)).b, c.a);
        return;
    }
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 ramp = texture(_RampTex, vec2(clamp(luminance + uRampOffset, 0.0, 1.0), 0.5)).rgb;
    fragColor = vec4(ramp, c.a);
}
)";

inline constexpr std::string_view noiseFragment = R"(
precision highp int;  // ES defaults to mediump ints, too narrow for the hash
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uContent;
uniform vec2 uTargetSize;
uniform uint uSeed;
uniform float uGrainIntensity;
uniform float uGrainSize;
uniform float uScratchIntensity;
uniform float uScratchFrequency;
layout(location = 0) out vec4 fragColor;

uint hash(uint x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float random01(uint x) { return float(hash(x) >> 8) / 16777216.0; }

void main() {
    vec4 c = texture(uSource, vUv);
    vec2 local = (vUv - uContent.xy) / uContent.zw;
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0)))) {
        fragColor = c;
        return;
    }
    vec2 contentPixels = uContent.zw * uTargetSize;
    vec2 px = local * contentPixels;
    uvec2 cell = uvec2(floor(px / max(uGrainSize, 1.0)));
    float grain = random01(cell.x + hash(cell.y + hash(uSeed))) - 0.5;
    vec3 rgb = c.rgb + grain * uGrainIntensity;

    // A few thin vertical scratches, each in a different place every frame.
    float scratch = 0.0;
    for (uint i = 0U; i < 3U; ++i) {
        uint h = hash(uSeed * 3U + i + 17U);
        if (random01(h) >= uScratchFrequency) continue;
        float x = random01(h ^ 0x9e3779b9U) * contentPixels.x;
        float halfWidth = 0.5 + random01(h + 7U) * 1.5;
        float across = clamp(1.0 - abs(px.x - x) / halfWidth, 0.0, 1.0);
        float along = 0.5 + 0.5 * sin(local.y * 6.2831 * (1.0 + 3.0 * random01(h + 3U)) + 6.2831 * random01(h + 5U));
        scratch = max(scratch, across * along);
    }
    rgb += scratch * uScratchIntensity;
    fragColor = vec4(clamp(rgb, 0.0, 1.0), c.a);
}
)";

inline constexpr std::string_view vignetteFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uContent;
uniform vec2 uTargetSize;
uniform float uIntensity;
uniform float uAberration;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = texture(uSource, vUv);
    vec2 local = (vUv - uContent.xy) / uContent.zw;
    if (any(lessThan(local, vec2(0.0))) || any(greaterThan(local, vec2(1.0)))) {
        fragColor = c;
        return;
    }
    vec2 d = local - 0.5;
    float r2 = dot(d, d) * 2.0;  // 0 at the centre, 1 in the corners
    if (uAberration > 0.0) {
        // uAberration pixels of channel split in the corners, none in the middle.
        vec2 shift = d * 1.41421 * uAberration * r2 / uTargetSize;
        c.r = texture(uSource, vUv + shift).r;
        c.b = texture(uSource, vUv - shift).b;
    }
    float keep = 1.0 - uIntensity * smoothstep(0.2, 1.0, r2);
    fragColor = vec4(c.rgb * keep, c.a);
}
)";

}  // namespace rt::gl_shaders
