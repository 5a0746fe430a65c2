#include "game/world/speech/hud_fade.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/view/view.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/controls.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kSettleSeconds = 0.25f;  // Longer than a fade out takes.
constexpr float kUnderHudAlpha = 0;
constexpr float kShowingAlpha = 0.5f;   // A tag fainter than this gives way to none.
constexpr float kEdgeMargin = 8;        // Screen pixels between a tag pushed in from the edge and the edge.
constexpr float kBarMargin = 10;        // Screen pixels between a tag moved out from under a bar and the bar.
constexpr float kLongestMove = 260;     // Screen pixels beyond the tag's own size; further, it would name someone else.
constexpr float kTagGap = 24;           // Screen pixels between a moved tag and another, so that the two read apart.
constexpr int kMostMoves = 3;           // Out from under one bar may lead under another.
constexpr float kBodyHalfWidth = 0.3f;  // Units to either side of a person's middle.
constexpr float kBodyShare = 0.85f;     // Of the height of a person's tag over their feet, that their body takes up.
constexpr float kFarBehind = 1.5f;      // Times as far from the camera as the tag: the tag hides them as the distance.
constexpr float kMenuClearance = 24;    // Units of the design to either side: twice as far as a red dot hangs out.
constexpr float kKeptShare = 0.8f;      // Of the width of the box round the player's or the follower's model.
constexpr float kFaceShare = 0.7f;      // Of the height of a person's tag over their feet, where their face is,
constexpr float kBrowShare = 0.75f;     // and where it ends: a name that grows far away may cover their hair.

/// The tags that are switched on.
const PerRun<std::vector<HudFade*>> kTags;

/// The marked bars that show.
const PerRun<std::vector<HudBar*>> kBars;

/// The screen areas, in pixels, of the home screen's top bar and button columns, and of the bars that are marked as
/// such, as a mode's own. Nothing while a screen without bars is up in place of the home screen, or a popup over it:
/// its passers-by's tags would only crowd it, or peek out round the popup as stray letters.
std::optional<std::vector<Area>> FindHudAreas() {
    if (kit::ScreenDim::AnyShown()) return std::nullopt;
    std::vector<Area> areas;
    for (const HudBar* bar : *kBars) {
        if (auto* rect = bar->Owner().TryGet<ui::Rect>()) areas.push_back(rect->WorldArea());
    }
    const auto gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen || !gui->homeScreen->topPanel || !gui->homeScreen->topPanel->IsActiveInHierarchy()) {
        if (areas.empty()) return std::nullopt;
        return areas;
    }
    const Vec2 overhang(kMenuClearance * ui::DesignScale(), 0);
    for (Object* part : gui->homeScreen->topPanel->Children()) {
        if (auto* rect = part->TryGet<ui::Rect>(); rect && part->IsActiveInHierarchy()) {
            const Area area = rect->WorldArea();
            areas.push_back({area.min - overhang, area.max + overhang});
            // A name on the line of a button's label, nearer than the label is high, reads as more words of it.
            for (ui::Text* label : part->FindAllInChildren<ui::Text>()) {
                const Area line = label->Owner().Get<ui::Rect>().WorldArea();
                const Vec2 gap(line.max.y - line.min.y, 0);
                areas.push_back({line.min - gap, line.max + gap});
            }
        }
    }
    // The thumb on the joystick hides what lies under its ring.
    const Ref<ui::Joystick>& stick = gui->homeScreen->joystick;
    if (stick && stick->IsActiveAndEnabled() && stick->base) areas.push_back(stick->base->Get<ui::Rect>().WorldArea());
    // So does a lesson's hint, and the hand that points at its button.
    if (gui->tut) std::ranges::copy(gui->tut->Covers(), std::back_inserter(areas));
    return areas;
}

/// Worked out once a frame, for all the tags.
struct HudSeen {
    std::int64_t frame = -1;
    std::optional<std::vector<Area>> areas;
};
const PerRun<HudSeen> kHudSeen;

const std::optional<std::vector<Area>>& HudAreas() {
    HudSeen& seen = *kHudSeen;
    if (std::exchange(seen.frame, Time::Frame()) != Time::Frame()) seen.areas = FindHudAreas();
    return seen.areas;
}

/// Where an upright body stands on the screen, from its feet up to `top`, `halfWidth` units to either side of its
/// middle; empty when some of it lies behind the camera.
Area BodyOnScreen(const Camera& camera, Vec3 feet, Vec3 top, float halfWidth) {
    const Vec3 side = camera.Owner().Right() * halfWidth;
    Area area{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3& point : {feet - side, feet + side, top - side, top + side}) {
        const Vec3 seen = camera.WorldToScreen(point);
        if (seen.z <= 0) return {Vec2(1e9f), Vec2(-1e9f)};
        area = {glm::min(area.min, Vec2(seen)), glm::max(area.max, Vec2(seen))};
    }
    return area;
}

/// The box round the tallest model under `body`, unposed: the player's or a monster's, not its shadow.
std::optional<Bounds> ModelBox(const Object& body) {
    std::optional<Bounds> tallest;
    for (MeshRenderer* model : body.FindAllInChildren<MeshRenderer>()) {
        const Bounds box = model->RestWorldBounds();
        if (!tallest || box.Size().y > tallest->Size().y) tallest = box;
    }
    return tallest;
}

/// The player or the follower, where the camera shows them.
struct KeptBody {
    const Object* body;
    Area area;
    float distance;  ///< From the camera.
};

/// Worked out once a frame, for all the tags.
struct KeptBodies {
    std::int64_t frame = -1;
    std::vector<KeptBody> bodies;
};
const PerRun<KeptBodies> kKeptBodies;

const std::vector<KeptBody>& KeptBodiesSeen(const Camera& camera) {
    KeptBodies& kept = *kKeptBodies;
    if (std::exchange(kept.frame, Time::Frame()) == Time::Frame()) return kept.bodies;
    kept.bodies.clear();
    const GameplayManager* game = GameplayManager::Instance().Get();
    if (!game) return kept.bodies;
    for (const Object* body :
         {game->player ? &game->player->Owner() : nullptr, game->monster ? &game->monster->Owner() : nullptr}) {
        if (!body || !body->IsActiveInHierarchy()) continue;
        const std::optional<Bounds> box = ModelBox(*body);
        if (!box) continue;
        const Vec3 feet(box->Center().x, box->min.y, box->Center().z);
        const float halfWidth = kKeptShare * std::min(box->Size().x, box->Size().z) / 2;
        const Area area = BodyOnScreen(camera, feet, {feet.x, box->max.y, feet.z}, halfWidth);
        const float distance = glm::distance(body->Position(), camera.Owner().Position());
        if (!area.IsEmpty()) kept.bodies.push_back({body, area, distance});
    }
    return kept.bodies;
}

/// How far a tag must move, in screen pixels, to lie wholly on the screen.
Vec2 IntoScreen(const Area& shown) {
    const Vec2 low = Vec2(kEdgeMargin) - shown.min;
    const Vec2 high = Vec2(Screen::Size()) - Vec2(kEdgeMargin) - shown.max;
    return glm::max(glm::min(Vec2(0), high), low);
}

bool IsOnScreen(const Area& shown) {
    return glm::all(glm::greaterThanEqual(shown.min, Vec2(kEdgeMargin - 1))) &&
           glm::all(glm::lessThanEqual(shown.max, Vec2(Screen::Size()) - Vec2(kEdgeMargin - 1)));
}

Area Moved(const Area& area, Vec2 move) {
    return {area.min + move, area.max + move};
}

/// The shortest move, in screen pixels, that takes a tag clear of every part of the interface and keeps it on the
/// screen: out past one side of the first part it meets, then the next, and so on; none where no short one does.
std::optional<Vec2> ClearOf(const Area& shown, const std::vector<Area>& parts) {
    const Vec2 size = shown.max - shown.min;
    const float longest = std::max(size.x, size.y) + kLongestMove;
    std::optional<Vec2> best;
    std::vector<Vec2> moves = {Vec2(0)};
    for (int depth = 0; depth <= kMostMoves && !moves.empty(); ++depth) {
        std::vector<Vec2> further;
        for (const Vec2& move : moves) {
            const Area at = Moved(shown, move);
            const auto met = std::ranges::find_if(parts, [&](const Area& part) { return part.Overlaps(at); });
            if (met == parts.end()) {
                if (IsOnScreen(at) && (!best || glm::length(move) < glm::length(*best))) best = move;
                continue;
            }
            for (const Vec2& step :
                 {Vec2(met->min.x - at.max.x - kBarMargin, 0), Vec2(met->max.x - at.min.x + kBarMargin, 0),
                  Vec2(0, met->min.y - at.max.y - kBarMargin), Vec2(0, met->max.y - at.min.y + kBarMargin)}) {
                if (glm::length(move + step) <= longest) further.push_back(move + step);
            }
        }
        moves = std::move(further);
    }
    return best;
}

/// Whether words moved that many screen pixels still stand over the post that they belong to, which stands under
/// their middle: sideways by a quarter of their width at most, up or down by half their line.
bool KeepsOverPost(const Area& shown, Vec2 move) {
    const Vec2 size = shown.max - shown.min;
    return std::abs(move.x) <= size.x / 4 && std::abs(move.y) <= size.y / 2;
}

/// How much larger than its pose the canvas is drawn, as a far one grows to stay readable.
float Growth(const Object& part, const Camera& camera) {
    const auto* canvas = part.FindInParents<ui::WorldCanvas>();
    const std::optional<Mat4> pose = canvas ? canvas->ShownPose(camera.ToView()) : std::nullopt;
    const float posed = canvas ? glm::length(Vec3(canvas->Owner().WorldMatrix()[1])) : 0;
    return pose && posed > 0 ? glm::length(Vec3((*pose)[1])) / posed : 1;
}

/// Where a part of a camera-facing canvas lies on the screen, in pixels from the bottom left.
Area ScreenAreaOf(ui::Rect& shape, const Camera& camera) {
    const Object& part = shape.Owner();
    const Vec3 centre = part.Position();
    const float width = shape.PreferredWidth();
    const float growth = Growth(part, camera);
    const float halfWidth = width / 2 * part.WorldScale().x * growth;
    const float halfHeight = shape.PreferredHeight(width) / 2 * part.WorldScale().y * growth;
    const Vec2 middle(camera.WorldToScreen(centre));
    const Vec2 side = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Right() * halfWidth)) - middle);
    const Vec2 top = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Up() * halfHeight)) - middle);
    const Vec2 half(std::max(side.x, top.x), std::max(side.y, top.y));
    return {middle - half, middle + half};
}

}  // namespace

HudFade& HudFade::AddTo(Object& tag, ui::Rect& shape, bool overPost) {
    auto& fade = tag.Add<HudFade>();
    fade.shape = shape;
    fade.slidesIn = !overPost;
    fade.rest_ = shape.AnchoredPosition();
    fade.fade_ = tag.Add<ui::Group>();
    if (auto* canvas = shape.Owner().FindInParents<ui::WorldCanvas>()) {
        canvas->movesClearOfInterface = true;
        canvas->staysOverPlace = overPost;
    }
    return fade;
}

HudFade& HudFade::AddToName(Object& tag, ui::Rect& shape) {
    HudFade& fade = AddTo(tag, shape);
    fade.namesPerson = true;
    if (auto* canvas = shape.Owner().FindInParents<ui::WorldCanvas>()) canvas->namesFigure = true;
    return fade;
}

void HudBar::OnEnable() {
    kBars->push_back(this);
}

void HudBar::OnDisable() {
    std::erase(*kBars, this);
}

void HudFade::OnEnable() {
    kTags->push_back(this);
}

void HudFade::OnDisable() {
    std::erase(*kTags, this);
    shown_ = {};
}

std::vector<Area> HudFade::TagsInTheWay(const Camera& camera) const {
    const float distance = glm::distance(Owner().Position(), camera.Owner().Position());
    std::vector<Area> inTheWay;
    for (const HudFade* other : *kTags) {
        const bool nearer = glm::distance(other->Owner().Position(), camera.Owner().Position()) < distance;
        if (other != this && other->fade_->alpha >= kShowingAlpha && (nearer || !other->moved_))
            inTheWay.push_back({other->shown_.min - kTagGap, other->shown_.max + kTagGap});
    }
    return inTheWay;
}

std::vector<Area> HudFade::PeopleInTheWay(const Camera& camera) const {
    const Vec3 eye = camera.Owner().Position();
    const float distance = glm::distance(Owner().Position(), eye);
    std::vector<Area> people;
    for (const HudFade* other : *kTags) {
        const Object* body = other->Owner().Parent();
        if (other == this || !other->namesPerson || !body) continue;
        if (glm::distance(body->Position(), eye) > kFarBehind * distance) continue;
        const Vec3 top = glm::mix(body->Position(), other->Owner().Position(), kBodyShare);
        const Area area = BodyOnScreen(camera, body->Position(), top, kBodyHalfWidth);
        if (!area.IsEmpty()) people.push_back(area);
    }
    return people;
}

std::optional<Area> HudFade::OwnBody(const Camera& camera) const {
    const Object* body = Owner().Parent();
    if (!namesPerson || !body) return std::nullopt;
    const Vec3 top = glm::mix(body->Position(), Owner().Position(), kBrowShare);
    return BodyOnScreen(camera, body->Position(), top, kBodyHalfWidth);
}

bool HudFade::IsPersonInView(const Camera& camera, const std::vector<Area>& hud) const {
    const Object* body = Owner().Parent();
    if (!namesPerson || !body) return true;
    // Half a face at the screen's edge will do, as the name slides in beside it.
    const Vec3 face = glm::mix(body->Position(), Owner().Position(), kFaceShare);
    const Vec3 seen = camera.WorldToScreen(face);
    const Vec2 middle(seen);
    const float halfWidth =
        glm::distance(Vec2(camera.WorldToScreen(face + camera.Owner().Right() * kBodyHalfWidth)), middle);
    const Area screen = ui::ScreenArea();
    const bool onScreen = middle.x + halfWidth > screen.min.x && middle.x - halfWidth < screen.max.x &&
                          middle.y > screen.min.y && middle.y < screen.max.y;
    return seen.z > 0 && onScreen && std::ranges::none_of(hud, [&](const Area& part) {
               return ui::Holds(part, {middle, middle});
           });
}

bool HudFade::IsOverThePlayerOrFollower(const Camera& camera) const {
    const float distance = glm::distance(Owner().Position(), camera.Owner().Position());
    return std::ranges::any_of(KeptBodiesSeen(camera), [&](const KeptBody& kept) {
        return !Owner().IsInside(*kept.body) && kept.distance <= kFarBehind * distance && kept.area.Overlaps(shown_);
    });
}

bool HudFade::IsPlaceInView(const Camera& camera, float reach) const {
    const Vec3 place = camera.WorldToScreen(Owner().Position());
    const Vec2 low(-reach);
    const Vec2 high = Vec2(Screen::Size()) + reach;
    return place.z > 0 && place.x >= low.x && place.y >= low.y && place.x <= high.x && place.y <= high.y;
}

bool HudFade::IsBehindAnother(const Camera& camera) const {
    const float distance = glm::distance(Owner().Position(), camera.Owner().Position());
    return std::ranges::any_of(*kTags, [&](const HudFade* other) {
        return other != this && other->fade_->alpha >= kShowingAlpha && other->shown_.Overlaps(shown_) &&
               glm::distance(other->Owner().Position(), camera.Owner().Position()) < distance;
    });
}

void HudFade::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !shape || !shape->Owner().IsActiveInHierarchy()) {
        shown_ = {};
        return;
    }
    // A tag by the screen's edge slides in, so that the whole name shows; one wholly off the screen stays put, and one
    // over a place out of sight fades, as a sign behind the camera would come in huge at the screen's foot.
    shape->SetAnchoredPosition(rest_);
    shown_ = ScreenAreaOf(*shape, *camera);
    const Vec2 push = IntoScreen(shown_);
    const float pixelsPerUnit = (shown_.max.x - shown_.min.x) / std::max(shape->PreferredWidth(), 1.0f);
    const bool placeInView = IsPlaceInView(*camera, shown_.max.y - shown_.min.y);
    const bool reachable = placeInView && glm::length(push) < shown_.max.x - shown_.min.x;
    const bool cutByEdge = push != Vec2(0);
    if (slidesIn && reachable && cutByEdge && pixelsPerUnit > 0) {
        shape->SetAnchoredPosition(rest_ + push / pixelsPerUnit);
        shown_ = Moved(shown_, push);
    }
    // Out from under the screen's bars and buttons, so that the name stays whole and readable. A sign's words
    // move only as far as keeps them over their post, and fade where that does not clear the bars.
    const std::optional<std::vector<Area>>& hud = HudAreas();
    std::optional<Vec2> clear = hud ? ClearOf(shown_, *hud) : std::nullopt;
    if (!slidesIn && clear && !KeepsOverPost(shown_, *clear)) clear.reset();
    // One that has to move keeps clear of the other names too, where it can, rather than give way to them or read as
    // one with them. Of two that move, the one further from the camera gives way. A person's name moves beside their
    // head, off their face and body.
    moved_ = clear && *clear != Vec2(0);
    const std::vector<Area> people = keepsOffPeople ? PeopleInTheWay(*camera) : std::vector<Area>();
    const std::optional<Area> own = OwnBody(*camera);
    if (moved_) {
        // Its own person first: the search steps round the first part that it meets, and beside the head is the
        // spot that it looks for.
        std::vector<Area> parts = *hud;
        if (own && !own->IsEmpty()) {
            parts.push_back(*own);
            parts.push_back(Area{Vec2(-1e9f), Vec2(1e9f, ui::MiddleOf(*own).y)});
        }
        std::ranges::copy(TagsInTheWay(*camera), std::back_inserter(parts));
        std::ranges::copy(people, std::back_inserter(parts));
        for (const KeptBody& kept : KeptBodiesSeen(*camera)) {
            if (!Owner().IsInside(*kept.body)) parts.push_back(kept.area);
        }
        clear = ClearOf(shown_, parts).value_or(*clear);
    }
    if (clear && *clear != Vec2(0) && pixelsPerUnit > 0) {
        shape->SetAnchoredPosition(shape->AnchoredPosition() + *clear / pixelsPerUnit);
        shown_ = Moved(shown_, *clear);
    }
    const bool overSomeone = std::ranges::any_of(people, [&](const Area& body) { return body.Overlaps(shown_); });
    // A person's name shows only while their face does, and only just over or beside them: a tag away from its
    // person, or over their face, would seem to name someone else or hide whom it names.
    const float tagHeight = shown_.max.y - shown_.min.y;
    const bool byPerson = !own || (!own->IsEmpty() && !own->Overlaps(shown_) && shown_.min.y >= ui::MiddleOf(*own).y &&
                                   ui::Apart(shown_, *own) <= tagHeight + kBarMargin &&
                                   IsPersonInView(*camera, hud.value_or(std::vector<Area>())));
    // A name slid in from the edge or moved out from under the bars stays by its person, who must show, and off their
    // face; and no tag hides the player or the follower, whom the screen is about.
    const bool hidden = !clear || !placeInView || !byPerson || (cutByEdge && !slidesIn) || overSomeone ||
                        IsOverThePlayerOrFollower(*camera) || IsBehindAnother(*camera);
    // One that gave way comes back only once its spot has stayed clear for longer than a fade out takes: among people
    // on the move it would otherwise turn back and forth from frame to frame and linger half seen.
    clearFor_ = hidden ? 0 : clearFor_ + Time::RealDelta();
    kit::FadeAside(*fade_, !hidden && (fade_->alpha >= 1 || clearFor_ >= kSettleSeconds), kUnderHudAlpha);
}

}  // namespace wt
