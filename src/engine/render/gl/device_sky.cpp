#include <fmt/format.h>

#include "engine/render/geometry/primitives.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/shaders.h"

namespace wt::gl {
namespace {

constexpr int kDomeSegments = 24;
constexpr float kOrthographicSkyHalfHeight = 0.5f;
/// The dome is its bottom colour alone from a quarter of its radius below the level down, where its clouds have
/// ended too. Its facets lie up to 2 % inside the sphere, and rows are looked at in a few places each, so a pixel
/// counts as that low from a little further down.
constexpr float kPlainBottomBelow = -0.28f;
/// Rows and places along them where the sky's reach is looked for, in pixels.
constexpr int kRowStep = 4;
constexpr int kPlacesInARow = 9;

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

/// The dome's camera, which stands at its centre.
View SkyView(const View& view) {
    return {.rotation = view.rotation,
            .pixels = view.pixels,
            .halfHeight = view.orthographic ? kOrthographicSkyHalfHeight : view.halfHeight};
}

}  // namespace

float SkyReach(const View& view) {
    const View dome = SkyView(view);
    const Vec2 half = Vec2(dome.Aspect(), 1) * dome.halfHeight;
    const auto looksUp = [&](int row) {
        for (int place = 0; place < kPlacesInARow; ++place) {
            const Vec2 point(place / (kPlacesInARow - 1.0f), 1 - static_cast<float>(row) / view.pixels.y);
            const Vec3 ray = dome.rotation * Normalized(Vec3((point * 2.0f - 1.0f) * half, 1));
            if (ray.y > kPlainBottomBelow) return true;
        }
        return false;
    };
    for (int row = view.pixels.y; row >= 0; row -= kRowStep) {
        if (looksUp(row)) return std::min(static_cast<float>(row + kRowStep) / view.pixels.y, 1.0f);
    }
    return 0;
}

void Device::DrawSky(const View& view, float reach) {
    if (!skyDome_) {
        skyDome_ = Share(Primitives::Sphere(1, kDomeSegments));
        clouds_ = Texture::FromBitmap(PaintClouds(), {.repeat = true});
    }
    const View fromCenter = SkyView(view);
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
    // Below its reach the clear has painted the sky already.
    glScissor(0, 0, targetSize_.x, CeilToInt(reach * targetSize_.y));
    DrawTriangles(skyDome_->SubMeshAt(0));
    glScissor(0, 0, targetSize_.x, targetSize_.y);
}

}  // namespace wt::gl
