#pragma once

/// GLSL ES 3.00 without the version line. Colours leave every shader premultiplied.
/// Software drawing runs both sides of a branch, so variants are chosen by #define.
namespace wt::gl::shaders {

/// Variants: SKINNED, INSTANCED, TEXTURED, OPAQUE, and one of TOON, UNLIT, WATER.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

/// Variants: one of SOLID, PICTURE, BOX, TEXT.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace wt::gl::shaders
