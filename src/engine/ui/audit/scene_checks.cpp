#include "engine/ui/audit/scene_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "engine/render/drawables/drawable.h"
#include "engine/render/render_world.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/effect_checks.h"
#include "engine/ui/audit/figure_checks.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/controls/controls.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/text/text.h"

namespace wt::ui::audit {

bool IsWorldCovered(const std::vector<Piece>& screen, const Object* except) {
    return std::ranges::any_of(screen, [except](const Piece& piece) {
        return piece.kind == Kind::Plate && Holds(piece.area, ScreenArea(), SlackPixels()) &&
               !(except && piece.Owner().IsInside(*except));
    });
}

namespace {

/// Points across a marked thing, each way, that are tried for whether the interface hides them.
constexpr int kSamples = 5;
/// The share of a marked thing that the interface may hide, as a bar may cross a character's feet.
constexpr float kMostHidden = 1.0f / 3;
/// Units of the design between two world labels, so that their outlines do not run together.
constexpr float kLabelGapUnits = 4;
/// Units of the design between two world labels one over the other, as between two lines of text.
constexpr float kStackedGapUnits = 14;
/// How far, in heights of its words, the point that a label stands over may lie off the screen: a tag over the head of
/// someone at the edge slides in to show whole.
constexpr float kTagHeightsOffScreen = 3;
/// A world label fainter than this is on its way out, giving way to what comes over it.
constexpr float kFaintestLabel = 0.5f;
/// Of the screen's height, what the view may show beyond one end of a place that fills it: a tall window shows some
/// of the ground round a room, but the room does not float at one end.
constexpr float kMostBeyondPlace = 0.3f;
/// A panel as solid as this hides what lies under it.
constexpr float kOpaque = 0.95f;

bool IsSolid(const Piece& piece) {
    const bool drawn = piece.kind == Kind::Plate || piece.kind == Kind::Picture;
    return drawn && piece.element->takesHits && piece.element->graphic->Blocks(MiddleOf(piece.area));
}

/// A panel that the world shows through, as the dark glass of a bar over the scene.
bool IsSeeThrough(const Piece& piece) {
    return piece.kind == Kind::Plate && piece.element->alpha * piece.element->graphic->color.a < kOpaque;
}

/// What of the screen's interface the world text lies under, as a fault; empty when it shows whole.
std::string FaultOver(const Piece& text, bool movesClear, const std::vector<Piece>& screen) {
    const auto meets = [&](const Piece& over) { return Meets(over.area, text.area, SlackPixels()); };
    // Words of the world that show through a bar read as a part of it.
    const bool shown = text.element->alpha * text.element->graphic->color.a >= kFaintestLabel;
    for (const Piece& over : screen) {
        if (shown && IsSeeThrough(over) && meets(over)) return fmt::format("shows through {}", over.Name());
    }
    for (const Piece& over : screen) {
        if (!IsSolid(over) || !Holds(over.area, text.area)) continue;
        return movesClear ? fmt::format("is hidden under {}", over.Name()) : std::string();
    }
    for (const Piece& over : screen) {
        if (IsSolid(over) && meets(over)) return fmt::format("is cut by {}", over.Name());
    }
    // The joystick's ring is faint, but a thumb rests on it and hides the text.
    for (const Piece& over : screen) {
        const bool stick = over.element->graphic && dynamic_cast<const Joystick*>(PressHandlerOf(over.Owner()));
        if (stick && meets(over)) return fmt::format("lies under the joystick {}", over.Name());
    }
    return {};
}

/// A world text that the screen's edge cuts, that a fixed bar of the interface cuts, or hides where the text should
/// have moved clear of it, or that lies under the joystick; or a board whose words show but whose card the screen's
/// edge cuts, as a sign passing over the camera. What lets taps through, such as a coin flying to the purse, passes and
/// is not counted.
void CheckLabelsUncut(const WorldLabels& labels, const std::vector<Piece>& screen, Faults& faults) {
    std::set<int> worded, cut;
    for (const Piece& piece : labels.pieces) {
        const bool whole = Holds(ScreenArea(), piece.whole, SlackPixels());
        if (piece.kind == Kind::Plate || piece.kind == Kind::Picture) {
            if (!whole) cut.insert(piece.label);
            continue;
        }
        if (piece.kind != Kind::Text) continue;
        worded.insert(piece.label);
        const bool movesClear = labels.canvases[piece.label]->Get<WorldCanvas>().movesClearOfInterface;
        std::string fault = whole ? FaultOver(piece, movesClear, screen) : "is cut by the screen's edge";
        if (!fault.empty()) faults.push_back(fmt::format("{}: {}", piece.Name(), fault));
    }
    for (const int label : cut) {
        if (worded.contains(label))
            faults.push_back(fmt::format("{}: its board is cut by the screen's edge", labels.canvases[label]->Path()));
    }
}

/// A label whose words show while the point that it stands over lies off the screen by more than a tag's height: a sign
/// behind the camera, or the name of someone out of sight, drawn at the edge as if it named what stands there. And
/// words that belong over their place, as a sign's over its post, that show away from it, as if they named something
/// else.
void CheckLabelsOverTheirPlace(const WorldLabels& labels, Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::set<int> reported;
    for (const Piece& piece : labels.pieces) {
        if (piece.kind != Kind::Text || reported.contains(piece.label)) continue;
        const Object& canvas = *labels.canvases[piece.label];
        const Vec3 place = camera->WorldToScreen(canvas.Position());
        const float height = piece.whole.max.y - piece.whole.min.y;
        const float reach = kTagHeightsOffScreen * height;
        const Area near{ScreenArea().min - reach, ScreenArea().max + reach};
        const char* fault = nullptr;
        if (place.z <= 0 || !Holds(near, {Vec2(place), Vec2(place)})) {
            fault = "shows though the place that it names is off the screen";
        } else if (canvas.Get<WorldCanvas>().staysOverPlace &&
                   (place.x < piece.whole.min.x || place.x > piece.whole.max.x ||
                    std::abs(MiddleOf(piece.whole).y - place.y) > height)) {
            fault = "shows away from the place that it names";
        }
        if (!fault) continue;
        reported.insert(piece.label);
        faults.push_back(fmt::format("{}: {}", canvas.Path(), fault));
    }
}

/// The pixels that two pieces of world labels need between them. A name or a sign's words that moved out from under
/// the interface may come to stand over another's: it reads as a second line of it unless a line's gap parts them.
float GapBetween(const WorldLabels& labels, const Piece& a, const Piece& b, float gap) {
    const auto movesClear = [&](const Piece& piece) {
        return labels.canvases[piece.label]->Get<WorldCanvas>().movesClearOfInterface;
    };
    const Area one = a.Reach(), other = b.Reach();
    const bool stacked = one.min.x < other.max.x && other.min.x < one.max.x;
    return stacked && movesClear(a) && movesClear(b) ? kStackedGapUnits * DesignScale() : gap;
}

/// Boards that stand in the world rather than on top of it are hidden by what is nearer, like any other thing there,
/// so only the labels drawn on top are kept apart: no text, with its outline, plate or picture of one may come nearer
/// one of another than a hair's breadth, or the two read as one.
void CheckLabelsApart(const WorldLabels& labels, const std::vector<bool>& audited, Faults& faults) {
    const float gap = kLabelGapUnits * DesignScale();
    std::vector<const Piece*> shown;
    for (const Piece& piece : labels.pieces) {
        const bool onTop = labels.canvases[piece.label]->Get<WorldCanvas>().alwaysOnTop;
        if (onTop && audited[piece.index] && piece.kind != Kind::Other) shown.push_back(&piece);
    }
    std::set<std::pair<int, int>> met;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Piece& a = *shown[i];
            const Piece& b = *shown[j];
            if (a.label == b.label || !Meets(a.Reach(), b.Reach(), -GapBetween(labels, a, b, gap))) continue;
            if (!met.insert(std::minmax(a.label, b.label)).second) continue;
            faults.push_back(fmt::format("{}: touches the world label {}", labels.canvases[a.label]->Path(),
                                         labels.canvases[b.label]->Path()));
        }
    }
}

/// The interface but the joystick's pad, which spreads over the screen to take the thumb wherever it lands; its ring
/// stays, where the thumb rests between walks.
std::vector<Piece> WithoutJoystickPad(const std::vector<Piece>& screen) {
    std::vector<Piece> kept;
    for (const Piece& piece : screen) {
        const auto* stick = dynamic_cast<const Joystick*>(PressHandlerOf(piece.Owner()));
        if (!stick || (stick->base && piece.Owner().IsInside(*stick->base))) kept.push_back(piece);
    }
    return kept;
}

/// The points across a marked thing that are tried for whether the interface hides it.
std::vector<Vec2> SamplesAcross(const Area& box) {
    std::vector<Vec2> points;
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y)
            points.push_back(glm::mix(box.min, box.max, (Vec2(x, y) + 0.5f) / float(kSamples)));
    }
    return points;
}

float HiddenShare(const std::vector<Piece>& screen, const Area& box) {
    const std::vector<Vec2> points = SamplesAcross(box);
    const auto hidden =
        std::ranges::count_if(points, [&](Vec2 point) { return IsUnderInterface(screen, point, false); });
    return float(hidden) / float(points.size());
}

/// Under a popup's dim layer the world's words still show, dimmed: one that the popup's panel or ribbon cuts leaves
/// stray letters peeking out round it, as "Cara" of "Card Duel". A page over the whole screen hides them all.
void CheckLabelsUnderPopup(const std::vector<Piece>& screen, Faults& faults) {
    const auto whole = [](const Piece& piece) { return Holds(piece.area, ScreenArea(), SlackPixels()); };
    if (std::ranges::any_of(screen,
                            [&](const Piece& p) { return p.kind == Kind::Plate && whole(p) && !IsSeeThrough(p); }))
        return;
    const WorldLabels labels = CollectWorldLabels();
    std::set<int> reported;
    for (const Piece& piece : labels.pieces) {
        const bool shown = piece.element->alpha * piece.element->graphic->color.a >= kFaintestLabel;
        if (piece.kind != Kind::Text || !shown || reported.contains(piece.label)) continue;
        const auto cutter = [&](const Piece& over) { return IsSolid(over) && !whole(over); };
        const auto holds = [&](const Piece& over) { return cutter(over) && Holds(over.area, piece.area); };
        if (std::ranges::any_of(screen, holds)) continue;
        const auto cut = std::ranges::find_if(
            screen, [&](const Piece& over) { return cutter(over) && Meets(over.area, piece.area, SlackPixels()); });
        if (cut == screen.end()) continue;
        reported.insert(piece.label);
        faults.push_back(fmt::format("{}: \"{}\" peeks out round {}", piece.Name(), TextOf(*piece.element)->PlainText(),
                                     cut->Name()));
    }
}

/// The first piece of the interface, other than the joystick's pad, that lies over any of the points across `box`
/// that `HiddenShare` tries; none when they all show.
const Piece* CoverOver(const std::vector<Piece>& screen, const Area& box) {
    for (const Vec2& point : SamplesAcross(box)) {
        const auto over = std::ranges::find_if(screen, [&](const Piece& piece) {
            return (piece.kind == Kind::Plate || piece.kind == Kind::Picture) && Holds(piece.area, {point, point});
        });
        if (over != screen.end()) return &*over;
    }
    return nullptr;
}

/// The screen box of what the thing draws while it is left in view: what is switched off does not show.
Area DrawnBoxOf(const Camera& camera, Object& object) {
    Bounds bounds;
    for (Drawable* drawable : object.FindAllInChildren<Drawable>()) {
        if (drawable->IsEnabled()) bounds.Add(drawable->WorldBounds());
    }
    return camera.WorldToScreen(bounds);
}

/// Someone or something of the world that may stand at hand, near the player or far, shows whole between the
/// counters, the side buttons and the joystick's ring, or not at all: what the camera cannot frame is left out
/// wholly, rather than cut at the screen's edge or by the interface.
void CheckAtHand(const Camera& camera, KeepInView& mark, const std::vector<Piece>& fixed, Faults& faults) {
    Object& object = mark.Owner();
    if (!mark.IsActiveAndEnabled() || !IsOnLayers(object, camera.layerMask)) return;
    const Area box = DrawnBoxOf(camera, object);
    if (box.IsEmpty() || !Meets(ScreenArea(), box, SlackPixels())) return;
    if (!Holds(ScreenArea(), box, SlackPixels())) {
        faults.push_back(fmt::format("{}: is cut by the screen's edge", object.Path()));
    } else if (const Piece* over = CoverOver(fixed, box)) {
        faults.push_back(fmt::format("{}: lies partly under {}", object.Path(), over->Name()));
    }
}

}  // namespace

std::optional<Area> HeldBox(const Camera& camera, KeepInView& mark) {
    Object& object = mark.Owner();
    if (!mark.IsActiveAndEnabled() || !IsOnLayers(object, camera.layerMask)) return std::nullopt;
    const Area box = ScreenBoxOf(camera, object);
    if (mark.near) {
        const bool close = glm::distance(object.Position(), mark.near->Position()) <= mark.within;
        if (!close || box.IsEmpty() || !Holds(ScreenArea(), box, SlackPixels())) return std::nullopt;
    }
    return box;
}

void CheckWorldLabels(const std::vector<Piece>& screen, Faults& faults) {
    if (IsWorldCovered(screen)) return CheckLabelsUnderPopup(screen, faults);
    const WorldLabels labels = CollectWorldLabels();
    std::vector<bool> audited(labels.pieces.size());
    for (const Piece& piece : labels.pieces) audited[piece.index] = !IsUnderInterface(screen, MiddleOf(piece.area));
    CheckTexts(labels.pieces, audited, faults);
    CheckPictures(labels.pieces, audited, faults);
    CheckLabelsApart(labels, audited, faults);
    CheckLabelsOffFigures(labels, audited, faults);
    CheckSignsOffFigures(faults);
    CheckFiguresApart(faults);
    CheckNoneOnTheHeads(faults);
    CheckNamesByTheirPeople(screen, faults);
    CheckLabelsUncut(labels, screen, faults);
    CheckLabelsOverTheirPlace(labels, faults);
    CheckWorldEffects(labels, faults);
}

void CheckKeptInView(const std::vector<Piece>& screen, Faults& faults) {
    Camera* camera = Camera::Main();
    if (!camera || IsWorldCovered(screen)) return;
    const std::vector<Piece> fixed = WithoutJoystickPad(screen);
    for (KeepInView* mark : Scenes::FindAll<KeepInView>()) {
        if (mark->near) {
            CheckAtHand(*camera, *mark, fixed, faults);
            continue;
        }
        const std::optional<Area> held = HeldBox(*camera, *mark);
        if (!held) continue;
        const Area& box = *held;
        const Object& object = mark->Owner();
        if (box.IsEmpty()) {
            faults.push_back(fmt::format("{}: is out of the camera's view", object.Path()));
        } else if (!Holds(ScreenArea(), box, SlackPixels())) {
            faults.push_back(fmt::format("{}: reaches off the screen", object.Path()));
        } else if (HiddenShare(screen, box) > kMostHidden) {
            faults.push_back(fmt::format("{}: is hidden under the interface", object.Path()));
        }
    }
}

void CheckFilledViews(const std::vector<Piece>& screen, Faults& faults) {
    const Camera* camera = Camera::Main();
    if (!camera || IsWorldCovered(screen)) return;
    const float height = ScreenArea().max.y;
    for (const FillsView* mark : Scenes::FindAll<FillsView>()) {
        const Area box = camera->WorldToScreen(mark->bounds.Transformed(mark->Owner().WorldMatrix()));
        if (box.IsEmpty()) continue;
        const float beyond = std::max(box.min.y, height - box.max.y);
        if (beyond > kMostBeyondPlace * height)
            faults.push_back(fmt::format("{}: the view shows {:.0f} % of the screen's height beyond one end of it",
                                         mark->Owner().Path(), 100 * beyond / height));
    }
}

}  // namespace wt::ui::audit
