/*
 * Holds the GLSL for meshes, flat shapes and the sky, each as a vertex and fragment pair whose
 * outputs and inputs must match in name and type. Program puts the version, the precision and the
 * defines in front, and the defines cut each variant out of the shared text. Attribute locations
 * and uniform names are repeated in the C++ that fills them; a uniform renamed on one side only is
 * silently left unset.
 */
#include "engine/render/gl/shaders.h"

namespace wt::gl::shaders {

// Applies the joint, then the world pose, then the projection. Joints are transposed, so the
// vector stands on the left of the product, and the index is capped at the last joint sent. For
// normals, take scale (2, 1, 1) and normal (1, 1, 0): divided by the squared lengths (4, 1, 1) it
// is (0.25, 1, 0), and the axes turn that into (0.5, 1, 0), still at right angles to the stretched
// surface. The 1e-10 guards an axis scaled to nothing. Water takes its pattern from world x and z,
// so it runs on across neighbouring meshes.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aJointGlowShine;
#ifdef INSTANCED
layout(location = 5) in mat4 aWorld;
#else
uniform mat4 uWorld;
#endif
#ifdef SKINNED
uniform mat3x4 uJoints[MAX_JOINTS];  // Transposed, to save a quarter of the room.
uniform float uLastJoint;
#endif
uniform mat4 uViewProjection;
uniform vec4 uEye;  // A position, or with w = 0 the direction towards an orthographic camera.
uniform vec4 uColor;
uniform vec4 uUvScaleOffset;
uniform vec4 uFogPlane;  // Gives 0 where the fog starts and 1 where it ends; linear, so large triangles are right.

out vec4 vColor;
out vec3 vFogGlowShine;
out vec2 vUv;
out vec3 vNormal;
out vec3 vToEye;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
#ifdef SKINNED
    mat3x4 joint = uJoints[int(min(aJointGlowShine.x, uLastJoint))];
    position.xyz = position * joint;
    normal = vec4(normal, 0.0) * joint;
#endif
#ifdef INSTANCED
    mat4 world = aWorld;
#else
    mat4 world = uWorld;
#endif
    position = world * position;
    gl_Position = uViewProjection * position;

    vColor = aColor * uColor;
    vFogGlowShine = vec3(dot(uFogPlane, position), aJointGlowShine.yz / 255.0);
#ifdef WATER
    vUv = position.xz;
#else
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
#endif
#ifdef TOON
    // Dividing by each axis' squared length keeps normals true under uneven scale.
    mat3 axes = mat3(world);
    vec3 lengths = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vNormal = normalize(axes * (normal / max(lengths, 1e-10)));
    vToEye = normalize(uEye.xyz - position.xyz * uEye.w);
#endif
}
)";

// Texels arrive premultiplied, so alpha is divided out before shading and multiplied back at the
// end. Toon light has two steps: it is 0 below a facing of -0.07, rests at 0.60 between 0.10 and
// 0.42, and is 1 above 0.59. `ramp` may run backwards: from 0.42 to 0.28, a value of 0.35 gives
// 0.5. The same vertex byte is glow for TOON and nearness to the shore for WATER. With uCover at 0
// the fog colour turns black and alpha 0, so additive things fade out in fog instead of
// brightening it.
const char* const kMeshFragment = R"(
in vec4 vColor;
in vec3 vFogGlowShine;
in vec2 vUv;
#ifdef TOON
in vec3 vNormal;
in vec3 vToEye;
#endif
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uShade;
uniform vec3 uFogColor;
uniform vec3 uFlash;
uniform float uRim;
uniform float uTime;
uniform float uCover;  // 0 adds light without hiding what is behind.
out vec4 oColor;

float ramp(float from, float to, float value) {
    return clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0);
}

#ifdef TOON
vec3 surface(vec3 base) {
    vec3 normal = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    float facing = dot(normal, uToLight);
    float lit = 0.60 * smoothstep(-0.07, 0.10, facing) + 0.40 * smoothstep(0.42, 0.59, facing);
    // Shade deepens a colour as well as cooling it, and takes a little light from the sky.
    vec3 shade = uShade * (0.84 + 0.24 * base) * (1.0 + 0.07 * normal.y);
    vec3 color = base * mix(shade, uLight, lit);

    // Only curved surfaces get a rim and a sheen: on flat ground they would be a pale wash.
    float curved = min(dot(fwidth(vNormal), vec3(400.0)), 1.0);
    float rim = ramp(0.42, 0.28, dot(normal, vToEye)) * ramp(-0.7, 0.5, normal.y) * curved * uRim;
    color += rim * (0.12 + 0.14 * base) * uLight;
    float highlight = dot(normal, normalize(uToLight + vToEye));
    color += (0.05 * curved * ramp(0.88, 0.98, highlight) + 0.6 * vFogGlowShine.z * ramp(0.968, 0.984, highlight)) * uLight;
    return mix(color, base, vFogGlowShine.y);
}
#elif defined(WATER)
// A cheap stand-in for a sine with a period of 1.
vec2 wave(vec2 x) {
    x = abs(fract(x) * 2.0 - 1.0);
    return x * x * (6.0 - 4.0 * x) - 1.0;
}

vec3 surface(vec3 base) {
    vec2 swell = wave(vUv.yx * vec2(0.37, 0.31) + uTime * vec2(0.07, -0.06));
    vec2 ripple = wave(vec2(vUv.x * 0.67 + vUv.y * 0.29, vUv.y * 1.53 - vUv.x * 0.11) + swell * 0.33 + uTime * vec2(0.05, 0.13));
    float pattern = ripple.x * 0.45 + ripple.y * 0.55;
    float shore = vFogGlowShine.y;
    vec3 color = base * (1.0 + 0.03 * swell.x * swell.y + 0.06 * ramp(0.08, 0.16, pattern));
    color = mix(color, vec3(0.72, 0.98, 0.96), 0.42 * shore * shore);

    float glint = ramp(0.90, 0.94, pattern + 0.10 * swell.x) * 0.65;
    float edge = shore + 0.05 * pattern;
    float lap = ramp(0.70, 0.90, wave(vec2(edge * 1.7 - uTime * 0.22)).x) * ramp(0.25, 0.7, edge) * 0.45;
    float foam = ramp(0.80, 0.83, edge) * 0.92;
    return mix(color, vec3(1.0), max(max(glint, lap), foam)) * dot(uLight, vec3(0.335));
}
#else
vec3 surface(vec3 base) {
    return base;
}
#endif

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    base *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 color = mix(surface(base.rgb), vec3(1.0), uFlash);
    color = mix(color, uFogColor * uCover, clamp(vFogGlowShine.x, 0.0, 1.0));
#ifdef OPAQUE
    oColor = vec4(color, 1.0);
#else
    oColor = vec4(min(color, 1.0), uCover) * base.a;
#endif
}
)";

// There is no world matrix, so positions must already be in the space that uViewProjection
// expects. The flat outputs are not interpolated: each triangle takes them from one of its
// vertices, so all corners of a shape must carry the same values. Keeping them per vertex lets
// shapes of different sizes and outlines share one call.
const char* const kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aSoftness;
uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutlineColor;
flat out vec4 vShape;
flat out float vSoftness;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vShape = aShape;
    vSoftness = aSoftness;
}
)";

// BOX measures the distance to a rounded edge, negative inside. With half size (10, 6) and radius
// 2, the point (10, 0) has corner (2, -4), so `outside` is 2 + 0 - 2 = 0 and the cover there is
// one half. The second cover starts the outline's width further in, and the difference between the
// two is the outline. TEXT treats 0.5 in the field as the letter's edge. PICTURE at full greyness
// maps black to the ink and white to white. The 1e-12 keeps `sharpness` finite when nothing
// varies.
const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in vec4 vShape;
flat in float vSoftness;
uniform sampler2D uTexture;
out vec4 oColor;

// One over the width of an edge: a pixel's worth of `point`, or the softness if that is more.
float sharpness(vec2 point) {
    vec2 dx = dFdx(point);
    vec2 dy = dFdy(point);
    return inversesqrt(max(0.5 * (dot(dx, dx) + dot(dy, dy)), vSoftness * vSoftness + 1e-12));
}

void main() {
#if defined(PICTURE)  // Shape: greyness, and the ink that a greyed picture's darkest parts take.
    vec4 texel = texture(uTexture, vUv);
    // Texels are premultiplied, so what is clear stays clear.
    vec3 toned = vShape.yzw * texel.a + (1.0 - vShape.yzw) * dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    oColor = vec4(mix(texel.rgb, toned, vShape.x), texel.a) * vColor;
#elif defined(BOX)  // Shape: half size, radius, outline width.
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    vec2 cover = clamp(0.5 - vec2(outside, outside + vShape.w) * sharpness(vUv), 0.0, 1.0);
    cover = cover * cover * (3.0 - 2.0 * cover);
    oColor = vColor * cover.y + vOutlineColor * (cover.x - cover.y);
#elif defined(TEXT)  // Shape: texture size, the field's range in texels, growth in texels.
    float field = texture(uTexture, vUv).r;
    float inside = (field - 0.5) * vShape.z + vShape.w;
    // Where the field runs out there is nothing, however wide the edge: else tiny letters would show their cells.
    oColor = vColor * clamp(min(0.5 + inside * sharpness(vUv * vShape.xy), field * 16.0), 0.0, 1.0);
#else
    oColor = vColor;
#endif
}
)";

// Depth is fixed at 0.99999 of w, so the sky lies just inside the far plane, however large its
// mesh is, and is not clipped. Clouds move by a whole texture width in 500 units of uTime. Their
// picture spans heights from 0 to about 0.45, where 1.0 - 0.45 * 2.2 reaches 0.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform float uTime;
out float vHeight;
out vec2 vUv;

void main() {
    vec4 clip = uViewProjection * vec4(aPosition, 1.0);
    gl_Position = vec4(clip.xy, clip.w * 0.99999, clip.w);
    vHeight = aPosition.y;
    vUv = vec2(aUv.x * 4.0 + uTime * 0.002, 1.0 - aPosition.y * 2.2);
}
)";

// `rise` is 1 at the horizon and 0 from height 2/3 up. Squaring it keeps the horizon colour low:
// at height 1/3 it is 0.5, which leaves a quarter of uHorizon. Below the horizon uBottom takes
// over fully at -0.25. The clamp on the cloud's v stops the edge rows from blending with the
// opposite side when the texture repeats.
const char* const kSkyFragment = R"(
in float vHeight;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec4 uClouds;
out vec4 oColor;

void main() {
    float rise = 1.0 - clamp(vHeight * 1.5, 0.0, 1.0);
    vec3 color = mix(mix(uTop, uHorizon, rise * rise), uBottom, clamp(-vHeight * 4.0, 0.0, 1.0));
    vec4 cloud = texture(uTexture, vec2(vUv.x, clamp(vUv.y, 0.01, 0.99))) * uClouds.a;
    oColor = vec4(color * (1.0 - cloud.a) + cloud.rgb * uClouds.rgb, 1.0);
}
)";

}  // namespace wt::gl::shaders
