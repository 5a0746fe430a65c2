#include <fmt/format.h>

#include "engine/render/geometry/primitives.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"

namespace wt::gl {
namespace {

constexpr int kDomeSegments = 24;
constexpr float kOrthographicSkyHalfHeight = 0.5f;

struct Cloud {
    Vec2 base;
    Vec2 scale;
    float opacity;
};

/// A quarter of the way around the horizon, which is its bottom edge. Far clouds are low, small and faint.
Bitmap PaintClouds() {
    const Cloud clouds[] = {{{250, 215}, {1.5f, 1.4f}, 0.95f},   {{720, 130}, {-1.2f, 1.1f}, 0.9f},
                            {{1180, 250}, {-1.7f, 1.5f}, 0.95f}, {{560, 340}, {1.0f, 0.85f}, 0.8f},
                            {{900, 372}, {0.8f, 0.65f}, 0.7f},   {{110, 392}, {-0.75f, 0.55f}, 0.6f},
                            {{1420, 385}, {0.7f, 0.55f}, 0.6f},  {{1410, 95}, {0.8f, 0.75f}, 0.8f}};
    std::string svg = R"(<svg viewBox="0 0 1536 448">
        <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="-36" x2="0" y2="0">
        <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#dcecfc"/></linearGradient>)";
    for (const Cloud& cloud : clouds) {
        svg += fmt::format(R"svg(<path fill="url(#g)" opacity="{}" transform="translate({} {}) scale({} {})"
            d="M-72 0A15 15 0 0 1 -68 -30A24 24 0 0 1 -32 -43A33 33 0 0 1 30 -44A22 22 0 0 1 62 -27A14 14 0 1 1 72 0Z"/>)svg",
                           cloud.opacity, cloud.base.x, cloud.base.y, cloud.scale.x, cloud.scale.y);
    }
    return Bitmap::FromSvg(svg + "</svg>");
}

}  // namespace

void Device::DrawSky(const View& view) {
    if (!skyDome_) {
        skyDome_ = Share(Primitives::Sphere(1, kDomeSegments));
        clouds_ = Texture::FromBitmap(PaintClouds(), {.repeat = true});
    }
    const View fromCenter{.rotation = view.rotation,
                          .pixels = view.pixels,
                          .halfHeight = view.orthographic ? kOrthographicSkyHalfHeight : view.halfHeight};
    const Sky& sky = view.atmosphere.sky;
    Program& program = resources_.UseProgram(shaders::kSkyVertex, shaders::kSkyFragment);
    program.Set("uViewProjection", UpsideDown(fromCenter.Matrix()));
    program.Set("uTime", ShaderTime());
    program.Set("uTop", sky.top.Rgb());
    program.Set("uHorizon", sky.horizon.Rgb());
    program.Set("uBottom", sky.bottom.Rgb());
    program.Set("uClouds", sky.clouds.Rgba());
    resources_.Bind(clouds_);
    resources_.Bind(skyDome_);
    glDisable(GL_CULL_FACE);
    DrawTriangles(skyDome_->SubMeshAt(0));
}

}  // namespace wt::gl
