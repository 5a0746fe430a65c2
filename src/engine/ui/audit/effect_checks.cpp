#include "engine/ui/audit/effect_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/core/run/runtime.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/texture.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_world.h"
#include "engine/render/view/camera.h"
#include "engine/ui/graphics/particles.h"
#include "engine/ui/system/canvas.h"

namespace wt::ui::audit {
namespace {

/// The share of each side of a particle's square that is soft edge or clear corner, which may cross a label.
constexpr float kSoftEdge = 0.25f;
/// The middle of a camera's picture, where what it shows stands; the rest is mostly clear backdrop.
constexpr float kSubjectShare = 0.5f;
/// Fainter particles, in premultiplied colour, hardly show.
constexpr float kFaintestParticle = 0.3f;

Area Shrunk(const Area& area, float share) {
    const Vec2 inset = (area.max - area.min) * share;
    return {area.min + inset, area.max - inset};
}

/// The part of an interface piece that confetti may not cover; empty when it may cover all of it.
Area Guarded(const Piece& piece) {
    if (piece.kind == Kind::Text) return piece.area;
    if (piece.kind == Kind::Picture) return piece.area;
    const auto* camera = dynamic_cast<const RawImage*>(piece.element->graphic);
    if (camera && camera->texture && camera->texture->GetFormat() == Texture::Format::Target)
        return Shrunk(piece.area, (1 - kSubjectShare) / 2);
    return {};
}

/// How strongly a particle shows, from its premultiplied colour: the most of its channels.
float Strength(std::uint32_t packed) {
    std::uint32_t most = 0;
    for (int shift = 0; shift < 32; shift += 8) most = std::max(most, (packed >> shift) & 0xFFu);
    return static_cast<float>(most) / 255.0f;
}

/// Where each of the system's particles is drawn on the screen, with the order it is drawn in.
struct Drawn {
    std::vector<Area> squares;
    std::tuple<bool, int, float> order;
};

std::vector<Drawn> DrawnParticles(const Camera& camera, ParticleSystem& system) {
    RenderQueue queue(camera.ToView());
    system.Submit(queue);
    std::vector<Drawn> drawn;
    for (const FlatDraw& flat : queue.Flats()) {
        Drawn& run = drawn.emplace_back();
        run.order = {flat.layering.alwaysOnTop, flat.layering.order, -flat.distance};
        for (std::size_t first = 0; first + 4 <= flat.vertices.size(); first += 4) {
            if (Strength(flat.vertices[first].color) < kFaintestParticle) continue;
            Area square{Vec2(1e9f), Vec2(-1e9f)};
            for (std::size_t i = first; i < first + 4; ++i) {
                const Vec2 point(camera.WorldToScreen(flat.vertices[i].position));
                square = {glm::min(square.min, point), glm::max(square.max, point)};
            }
            run.squares.push_back(Shrunk(square, kSoftEdge));
        }
    }
    return drawn;
}

}  // namespace

void CheckScreenEffects(const std::vector<Piece>& screen, Faults& faults) {
    for (const Piece& effect : screen) {
        const auto* particles = dynamic_cast<const Particles*>(effect.element->graphic);
        if (!particles) continue;
        const Mat4 toScreen = effect.Owner().WorldMatrix();
        std::vector<Area> squares;
        for (const Area& local : particles->Covered()) {
            const Vec2 a(toScreen * Vec4(local.min, 0, 1)), b(toScreen * Vec4(local.max, 0, 1));
            squares.push_back(Shrunk({glm::min(a, b), glm::max(a, b)}, kSoftEdge));
        }
        for (const Piece& under : std::span(screen).first(effect.index)) {
            const Area guarded = Guarded(under);
            const auto over = std::ranges::find_if(squares, [&](const Area& square) {
                return guarded.Overlaps(square) && !IsPlateBetween(screen, under, effect, Intersect(guarded, square));
            });
            if (over != squares.end()) faults.push_back(fmt::format("{}: lies over {}", effect.Name(), under.Name()));
        }
    }
}

void CheckWorldEffects(const WorldLabels& labels, Faults& faults) {
    Camera* camera = Camera::Main();
    if (!camera || labels.pieces.empty()) return;
    std::set<std::pair<const ParticleSystem*, int>> met;
    for (Drawable* drawable : Runtime::Get<RenderWorld>().Enabled()) {
        auto* system = dynamic_cast<ParticleSystem*>(drawable);
        if (!system || system->ParticleCount() == 0 || !IsOnLayers(system->Owner(), camera->layerMask)) continue;
        for (const Drawn& run : DrawnParticles(*camera, *system)) {
            for (const Piece& piece : labels.pieces) {
                if (piece.kind == Kind::Other || met.contains({system, piece.label})) continue;
                const auto& canvas = labels.canvases[piece.label]->Get<WorldCanvas>();
                const std::tuple label{canvas.alwaysOnTop, canvas.sortingOrder, -labels.distances[piece.label]};
                const Area shown = piece.Reach();
                if (run.order <= label ||
                    std::ranges::none_of(run.squares, [&](const Area& square) { return shown.Overlaps(square); }))
                    continue;
                met.insert({system, piece.label});
                faults.push_back(fmt::format("{}: is drawn over the world label {}", system->Owner().Path(),
                                             labels.canvases[piece.label]->Path()));
            }
        }
    }
}

}  // namespace wt::ui::audit
