#include "engine/ui/audit/figure_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/run/runtime.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_outline.h"
#include "engine/render/view/view.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"

namespace wt::ui::audit {
namespace {

/// Units of the design on each side of a cell of a figure's outline.
constexpr float kCellUnits = 4;
/// Units of the design by which a label may reach into another figure's outline, as over the tip of an ear.
constexpr float kFigureSlackUnits = 6;
/// A figure this many times as far from the camera as the label stands far behind it, as a racer far down the track
/// does: the label hides it as it hides the rest of the distance.
constexpr float kFarBehind = 1.5f;
/// The same for a label that keeps off others, as a battle's monster's does: the trainer who stands a few steps
/// behind it is still in the scene that it is laid out in.
constexpr float kFarBehindKeptOff = 2.5f;
/// Units of the design that a label which keeps off other figures keeps between it and them, and more from one that
/// wears no label, as a trainer beside a turn battle: a fighter's health at a trainer's shoes reads as theirs.
constexpr float kKeptOffGapUnits = 4;
constexpr float kKeptOffBareGapUnits = 40;
/// Units of the design between a label and its own figure past which a player no longer sees whose it is.
constexpr float kFarFromFigureUnits = 100;
/// A label fainter than this is on its way out, giving way to the figure.
constexpr float kFaintestLabel = 0.5f;

struct Figure {
    Object* owner;
    ScreenOutline outline;
    float distance;  ///< From the camera, along its view.
};

/// Posed models: those that hang on joints, as monsters and people do, and not the still props of a place.
std::vector<Figure> Figures(const Camera& camera) {
    std::vector<Figure> figures;
    for (Drawable* drawable : Runtime::Get<RenderWorld>().Enabled()) {
        auto* renderer = dynamic_cast<MeshRenderer*>(drawable);
        if (!renderer || !renderer->mesh || !IsOnLayers(renderer->Owner(), camera.layerMask)) continue;
        if (renderer->joints.empty() && renderer->beforeDraw) renderer->beforeDraw();
        if (renderer->joints.empty() || !renderer->instances.empty()) continue;
        if (renderer->alpha * renderer->tint.a <= 0) continue;
        ScreenOutline outline = OutlineOf(camera, *renderer, kCellUnits * DesignScale());
        const float distance = camera.ToView().DistanceTo(renderer->Owner().Position());
        if (!outline.IsEmpty()) figures.push_back({&renderer->Owner(), std::move(outline), distance});
    }
    return figures;
}

/// The nearest of the canvas's parents that holds a figure: the one that the label hangs over, when it is what the
/// screen is about, or the name tag of a passer-by, such as a visitor strolling through a hall, which may not stand on
/// others' bodies either. Null for a label that belongs to no figure, such as a number that hops up from a hit, for
/// another label over a figure that the screen is not about, and for one over someone who is only kept in view while
/// at hand, whose name gives way to others as it can; but a label that says that it keeps off others always belongs
/// to its figure.
const Object* FigureOfLabel(const Object& canvas, const std::vector<Figure>& figures) {
    const bool keepsOff = canvas.Get<WorldCanvas>().keepsOffFigures;
    for (const Object* at = canvas.Parent(); at; at = at->Parent()) {
        if (std::ranges::none_of(figures, [&](const Figure& f) { return f.owner->IsInside(*at); })) continue;
        const auto* mark = at->TryGet<KeepInView>();
        if (keepsOff) return at;
        if (!mark) return canvas.Get<WorldCanvas>().movesClearOfInterface ? at : nullptr;
        return mark->IsActiveAndEnabled() && !mark->near ? at : nullptr;
    }
    return nullptr;
}

/// The label's words, to tell apart labels of one kind.
std::string WordsOf(const WorldLabels& labels, int label) {
    std::string words;
    for (const Piece& piece : labels.pieces) {
        if (piece.label != label || piece.kind != Kind::Text) continue;
        if (!words.empty()) words += " ";
        words += TextOf(*piece.element)->PlainText();
    }
    return words;
}

/// Whether the figure, or what it hangs under, bears an active mark that `holds` takes.
bool IsMarked(const Figure& figure, bool (*holds)(const KeepInView&)) {
    for (const Object* at = figure.owner; at; at = at->Parent()) {
        const auto* mark = at->TryGet<KeepInView>();
        if (mark && mark->IsActiveAndEnabled() && holds(*mark)) return true;
    }
    return false;
}

/// Whether the figure belongs to what the screen is about: the player or the follower, not someone at hand.
bool IsKept(const Figure& figure) {
    return IsMarked(figure, [](const KeepInView& mark) { return !mark.near; });
}

bool KeepsHeadClear(const Figure& figure) {
    return IsMarked(figure, [](const KeepInView& mark) { return mark.headClear; });
}

/// Where a picture of the world is drawn on the screen; empty when it is not drawn.
Area DrawnArea(const Camera& camera, SpriteRenderer& sprite) {
    RenderQueue queue(camera.ToView());
    sprite.Submit(queue);
    Area area{Vec2(1e9f), Vec2(-1e9f)};
    for (const FlatDraw& flat : queue.Flats()) {
        for (const FlatVertex& vertex : flat.vertices) {
            const Vec2 point(camera.WorldToScreen(vertex.position));
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
    }
    return area;
}

Area BoxOf(const ScreenOutline& outline) {
    return {outline.origin, outline.origin + outline.cell * Vec2(outline.size)};
}

/// The box round what the figures under `owner` draw on the screen.
Area BodyOf(const Object& owner, const std::vector<Figure>& figures) {
    Area body{Vec2(1e9f), Vec2(-1e9f)};
    for (const Figure& figure : figures) {
        if (!figure.owner->IsInside(owner)) continue;
        const Area box = BoxOf(figure.outline);
        body = {glm::min(body.min, box.min), glm::max(body.max, box.max)};
    }
    return body;
}

/// The nearest of the other figures that wear a label which keeps off others, where the label lies nearer to it than
/// to its own `body`, as a fighter's health over the other fighter's head; null where none does.
const Object* NearerOther(const WorldLabels& labels, const std::vector<const Object*>& owners,
                          const std::vector<Figure>& figures, std::size_t label, const Area& shown, const Area& body) {
    const float margin = kFigureSlackUnits * DesignScale();
    float nearest = Apart(shown, body) - margin;
    const Object* nearer = nullptr;
    for (std::size_t other = 0; other < owners.size(); ++other) {
        const Object* owner = owners[other];
        if (!owner || owner == owners[label] || !labels.canvases[other]->Get<WorldCanvas>().keepsOffFigures) continue;
        const Area box = BodyOf(*owner, figures);
        if (box.IsEmpty() || Apart(shown, box) >= nearest) continue;
        nearest = Apart(shown, box);
        nearer = owner;
    }
    return nearer;
}

/// Each label that keeps off other figures, or stays up with its own, stays near it, or a player cannot tell whose it
/// is; and one that keeps off others lies nearer its own than another such labelled figure, whose it would seem.
void CheckLabelsNearTheirFigures(const WorldLabels& labels, const std::vector<const Object*>& owners,
                                 const std::vector<Figure>& figures, const std::vector<bool>& audited, Faults& faults) {
    std::vector<Area> shown(labels.canvases.size(), Area{Vec2(1e9f), Vec2(-1e9f)});
    for (const Piece& piece : labels.pieces) {
        if (piece.kind == Kind::Other || !audited[piece.index]) continue;
        Area& label = shown[piece.label];
        label = {glm::min(label.min, piece.area.min), glm::max(label.max, piece.area.max)};
    }
    const float far = kFarFromFigureUnits * DesignScale();
    for (std::size_t label = 0; label < owners.size(); ++label) {
        const WorldCanvas& canvas = labels.canvases[label]->Get<WorldCanvas>();
        if (!owners[label] || !(canvas.keepsOffFigures || canvas.lasts) || shown[label].IsEmpty()) continue;
        const Area body = BodyOf(*owners[label], figures);
        if (body.IsEmpty()) continue;
        const std::string name =
            fmt::format("{} \"{}\"", labels.canvases[label]->Path(), WordsOf(labels, static_cast<int>(label)));
        if (Apart(shown[label], body) > far)
            faults.push_back(fmt::format("{}: floats far from its figure {}", name, owners[label]->Path()));
        const Object* other =
            canvas.keepsOffFigures ? NearerOther(labels, owners, figures, label, shown[label], body) : nullptr;
        if (other) faults.push_back(fmt::format("{}: lies nearer the figure {} than its own", name, other->Path()));
    }
}

/// The share of a figure's outline that another, standing beside it, may cover, as a tail crosses a leg.
constexpr float kMostCoveredShare = 0.4f;
/// Half widths of two figures between their footprints' middles within which they stand together: the one behind is
/// hidden by the one before it, as if inside it, rather than far behind it.
constexpr float kTogetherReach = 3;
/// Bands of an outline that give the box round what it covers.
constexpr int kHeadBands = 4;

/// The half width of the figure's footprint: the lesser of its two sides, as a tail or a wing sticks out.
float HalfWidth(const Bounds& bounds) {
    return std::min(bounds.Size().x, bounds.Size().z) / 2;
}

bool StandTogether(const Bounds& a, const Bounds& b) {
    if (a.max.y < b.min.y || b.max.y < a.min.y) return false;
    const Vec2 apart(a.Center().x - b.Center().x, a.Center().z - b.Center().z);
    return glm::length(apart) < kTogetherReach * (HalfWidth(a) + HalfWidth(b));
}

/// A model hangs under its body; a rider's body hangs under what it sits on.
bool IsOneFigure(const Object& a, const Object& b) {
    const Object& bodyA = a.Parent() ? *a.Parent() : a;
    const Object& bodyB = b.Parent() ? *b.Parent() : b;
    return bodyA.IsInside(bodyB) || bodyB.IsInside(bodyA);
}

/// The share of `outline`'s cells that `other` covers.
float CoveredShare(const ScreenOutline& outline, const ScreenOutline& other) {
    int inked = 0, covered = 0;
    for (int y = 0; y < outline.size.y; ++y) {
        for (int x = 0; x < outline.size.x; ++x) {
            if (!outline.inked[static_cast<std::size_t>(y * outline.size.x + x)]) continue;
            const Vec2 corner = outline.origin + outline.cell * Vec2(x, y);
            ++inked;
            covered += other.Covers({corner, corner + outline.cell});
        }
    }
    return inked ? float(covered) / float(inked) : 0;
}

/// The box round what the outline covers.
Area InkedBox(const ScreenOutline& outline) {
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Area& band : outline.Bands(kHeadBands)) box = {glm::min(box.min, band.min), glm::max(box.max, band.max)};
    return box;
}

/// Whether the figure whose box is `behind`, drawn behind another whose box is `before`, seems to sit on its head:
/// its feet stand in the upper half of the other, over its middle, and the rest of it rises above.
bool SitsOnTheHead(const Area& behind, const Area& before) {
    const float middle = (behind.min.x + behind.max.x) / 2;
    const float waist = (before.min.y + before.max.y) / 2;
    return middle > before.min.x && middle < before.max.x && behind.min.y > waist && behind.min.y < before.max.y &&
           behind.max.y > before.max.y;
}

/// The figures that show a label of their own that keeps off the others, as the fighters of a turn battle do.
std::set<const Object*> Labelled(const WorldLabels& labels, const std::vector<const Object*>& owners) {
    std::set<const Object*> worn;
    for (const Piece& piece : labels.pieces) {
        const bool shows =
            piece.kind != Kind::Other && piece.element->alpha * piece.element->graphic->color.a >= kFaintestLabel;
        const bool keepsOff = labels.canvases[piece.label]->Get<WorldCanvas>().keepsOffFigures;
        if (shows && keepsOff && owners[piece.label]) worn.insert(owners[piece.label]);
    }
    return worn;
}

/// The name of someone at hand, or a sign's words, which moves clear of the interface, over the player or the
/// follower. `owners` are the labels' figures as the other checks find them: a tag that has one is looked at there.
void CheckNameTags(const WorldLabels& labels, const std::vector<const Object*>& owners,
                   const std::vector<Figure>& figures, const std::vector<bool>& audited, Faults& faults) {
    const float slack = kFigureSlackUnits * DesignScale();
    std::set<std::pair<int, const Object*>> met;
    for (const Piece& piece : labels.pieces) {
        const WorldCanvas& canvas = labels.canvases[piece.label]->Get<WorldCanvas>();
        if (owners[piece.label] || !canvas.movesClearOfInterface || !canvas.alwaysOnTop) continue;
        if (piece.kind == Kind::Other || !audited[piece.index]) continue;
        if (piece.element->alpha * piece.element->graphic->color.a < kFaintestLabel) continue;
        const Area inner{piece.area.min + slack, piece.area.max - slack};
        if (inner.IsEmpty()) continue;
        const Object* holder = labels.canvases[piece.label]->Parent();
        const float behind = kFarBehind * labels.distances[piece.label];
        for (const Figure& figure : figures) {
            if ((holder && figure.owner->IsInside(*holder)) || !IsKept(figure) || figure.distance > behind) continue;
            if (!figure.outline.Covers(inner) || !met.insert({piece.label, figure.owner}).second) continue;
            faults.push_back(fmt::format("{} \"{}\": lies over the figure {}", labels.canvases[piece.label]->Path(),
                                         WordsOf(labels, piece.label), figure.owner->Path()));
        }
    }
}

/// Bands of a person's outline, from their feet up, of which the top one is their head: people stand three heads tall.
constexpr int kPersonBands = 3;

/// What is wrong with where a person's name shows, `words` of it; empty when it shows just by them.
std::string NameFault(const Piece& words, const Figure* person, const std::vector<Piece>& screen) {
    const std::vector<Area> bands = person ? person->outline.Bands(kPersonBands) : std::vector<Area>();
    if (bands.empty()) return "shows while the person it names is off the screen";
    // The lower half of the head's band is the face; above it a hat or hair may rise into a name just over them.
    const Area& head = bands.back();
    const Vec2 face = MiddleOf(head);
    const Area chin{head.min, {head.max.x, face.y}};
    if (!Holds(ScreenArea(), {face, face})) return "shows while the person it names is off the screen";
    if (IsUnderInterface(screen, face, true)) return "shows while the person it names is hidden under the interface";
    const float slack = kFigureSlackUnits * DesignScale();
    const Area inner{words.area.min + slack, words.area.max - slack};
    if (!Intersect(inner, chin).IsEmpty()) return "lies over the face of the person it names";
    return {};
}

/// Pictures that stand in the world facing the camera, as a dig site's shovel over its ring, and where they show.
std::vector<std::pair<const Object*, Area>> PicturesFacingTheCamera(const Camera& camera) {
    std::vector<std::pair<const Object*, Area>> pictures;
    for (Drawable* drawable : Runtime::Get<RenderWorld>().Enabled()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(drawable);
        if (!sprite || sprite->facing != Facing::Camera || sprite->color.a <= 0) continue;
        if (!IsOnLayers(sprite->Owner(), camera.layerMask)) continue;
        const Area area = DrawnArea(camera, *sprite);
        if (!area.IsEmpty()) pictures.emplace_back(&sprite->Owner(), area);
    }
    return pictures;
}

}  // namespace

void CheckNamesByTheirPeople(const std::vector<Piece>& screen, Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const WorldLabels labels = CollectWorldLabels();
    if (labels.pieces.empty()) return;
    const std::vector<Figure> figures = Figures(*camera);
    const auto pictures = PicturesFacingTheCamera(*camera);
    const float slack = kFigureSlackUnits * DesignScale();
    std::set<int> reported;
    for (const Piece& piece : labels.pieces) {
        const Object& canvas = *labels.canvases[piece.label];
        if (piece.kind != Kind::Text || !canvas.Get<WorldCanvas>().namesFigure || reported.contains(piece.label))
            continue;
        if (piece.element->alpha * piece.element->graphic->color.a < kFaintestLabel) continue;
        // The tallest model under the name's holder is its person, not what they hold.
        const auto height = [](const Figure& figure) {
            return BoxOf(figure.outline).max.y - BoxOf(figure.outline).min.y;
        };
        const Figure* person = nullptr;
        for (const Figure& figure : figures) {
            const bool theirs = canvas.Parent() && figure.owner->IsInside(*canvas.Parent());
            if (theirs && (!person || height(figure) > height(*person))) person = &figure;
        }
        std::string fault = NameFault(piece, person, screen);
        // A name over a picture of the world, as a stall's or a dig site's, reads as the picture's.
        const Area inner{piece.area.min + slack, piece.area.max - slack};
        for (const auto& [owner, area] : pictures) {
            const bool theirs = canvas.Parent() && owner->IsInside(*canvas.Parent());
            if (fault.empty() && !theirs && inner.Overlaps(area))
                fault = fmt::format("lies over the picture {}", owner->Path());
        }
        if (fault.empty()) continue;
        reported.insert(piece.label);
        faults.push_back(fmt::format("{} \"{}\": {}", canvas.Path(), WordsOf(labels, piece.label), fault));
    }
}

void CheckNoneOnTheHeads(Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::vector<Figure> kept = Figures(*camera);
    std::erase_if(kept, [](const Figure& figure) { return !KeepsHeadClear(figure); });
    for (const Figure& behind : kept) {
        for (const Figure& before : kept) {
            if (before.distance >= behind.distance || IsOneFigure(*behind.owner, *before.owner)) continue;
            if (!SitsOnTheHead(InkedBox(behind.outline), InkedBox(before.outline))) continue;
            faults.push_back(
                fmt::format("{}: seems to sit on the head of {}, straight behind it as the camera sees them",
                            behind.owner->Path(), before.owner->Path()));
        }
    }
}

void CheckFiguresApart(Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const std::vector<Figure> figures = Figures(*camera);
    std::vector<Bounds> bounds;
    for (const Figure& figure : figures) bounds.push_back(figure.owner->Get<MeshRenderer>().WorldBounds());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        for (std::size_t j = 0; j < figures.size(); ++j) {
            const Figure& a = figures[i];
            const Figure& b = figures[j];
            if (i == j || IsOneFigure(*a.owner, *b.owner)) continue;
            // The one behind is the one hidden.
            if (a.distance < b.distance || !StandTogether(bounds[i], bounds[j])) continue;
            const float share = CoveredShare(a.outline, b.outline);
            if (share > kMostCoveredShare)
                faults.push_back(fmt::format("{}: stands inside the figure {}, which covers {:.0f} % of it",
                                             a.owner->Path(), b.owner->Path(), 100 * share));
        }
    }
}

void CheckSignsOffFigures(Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::vector<SpriteRenderer*> signs;
    for (Drawable* drawable : Runtime::Get<RenderWorld>().Enabled()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(drawable);
        if (sprite && sprite->alwaysOnTop && sprite->color.a > 0 && IsOnLayers(sprite->Owner(), camera->layerMask))
            signs.push_back(sprite);
    }
    if (signs.empty()) return;
    std::vector<Figure> kept = Figures(*camera);
    std::erase_if(kept, [](const Figure& figure) { return !IsKept(figure); });
    const float slack = kFigureSlackUnits * DesignScale();
    for (SpriteRenderer* sign : signs) {
        const Area area = DrawnArea(*camera, *sign);
        const Area inner{area.min + slack, area.max - slack};
        if (inner.IsEmpty()) continue;
        for (const Figure& figure : kept) {
            if (sign->Owner().IsInside(*figure.owner) || !figure.outline.Covers(inner)) continue;
            faults.push_back(
                fmt::format("{}: is drawn over the figure {}", sign->Owner().Path(), figure.owner->Path()));
        }
    }
}

void CheckLabelsOffFigures(const WorldLabels& labels, const std::vector<bool>& audited, Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera || labels.pieces.empty()) return;
    const std::vector<Figure> figures = Figures(*camera);
    std::vector<const Object*> owners;
    for (const Object* canvas : labels.canvases) owners.push_back(FigureOfLabel(*canvas, figures));
    const float slack = kFigureSlackUnits * DesignScale();
    const std::set<const Object*> worn = Labelled(labels, owners);
    std::set<std::pair<int, const Object*>> met;
    for (const Piece& piece : labels.pieces) {
        const Object* own = owners[piece.label];
        if (!own || piece.kind == Kind::Other || !audited[piece.index]) continue;
        if (piece.element->alpha * piece.element->graphic->color.a < kFaintestLabel) continue;
        if (!labels.canvases[piece.label]->Get<WorldCanvas>().alwaysOnTop) continue;
        const bool keepsOff = labels.canvases[piece.label]->Get<WorldCanvas>().keepsOffFigures;
        const float behind = (keepsOff ? kFarBehindKeptOff : kFarBehind) * labels.distances[piece.label];
        for (const Figure& figure : figures) {
            if (figure.owner->IsInside(*own) || figure.distance > behind) continue;
            const bool bare = std::ranges::none_of(worn, [&](const Object* o) { return figure.owner->IsInside(*o); });
            const float gap = (bare ? kKeptOffBareGapUnits : kKeptOffGapUnits) * DesignScale();
            const float margin = keepsOff ? -gap : slack;
            const Area inner{piece.area.min + margin, piece.area.max - margin};
            if (inner.IsEmpty() || !figure.outline.Covers(inner)) continue;
            if (!met.insert({piece.label, figure.owner}).second) continue;
            faults.push_back(fmt::format("{} \"{}\": lies over the figure {}", labels.canvases[piece.label]->Path(),
                                         WordsOf(labels, piece.label), figure.owner->Path()));
        }
    }
    CheckLabelsNearTheirFigures(labels, owners, figures, audited, faults);
    CheckNameTags(labels, owners, figures, audited, faults);
}

}  // namespace wt::ui::audit
