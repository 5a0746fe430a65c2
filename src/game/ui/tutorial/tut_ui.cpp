#include "game/ui/tutorial/tut_ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/bubble.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/audit/pieces.h"
#include "engine/ui/audit/scene_checks.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/theme.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.3f;
constexpr float kWorldHoleScale = 1.5f;

std::vector<Area> Joined(std::vector<Area> first, const std::vector<Area>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The areas of the texts of the screen beneath the overlay, in world units: those of the target, and the others; and
/// those of the other buttons, such as the target's neighbours in a column, of the pictures, of the player, of what is
/// marked `KeepClear` or `KeepInView`, which the hint had best not hide.
struct TextAreas {
    std::vector<Area> own;
    std::vector<Area> others;
    std::vector<Area> free;  ///< Those of the others that are no part of a locked choice, a control switched off.
    std::vector<Area> controls;
    std::vector<Area> usable;  ///< Those of the controls that are switched on, which the player may need next.

    std::vector<Area> All() const { return Joined(others, own); }
    void AddSubject(const Area& area) {
        controls.push_back(area);
        usable.push_back(area);
    }
};

bool Holds(const Area& area, Vec2 point) {
    return glm::all(glm::lessThanEqual(area.min, point)) && glm::all(glm::lessThanEqual(point, area.max));
}

/// Round the player on the screen, from their feet to above their head, in world units; none off the world.
std::optional<Area> PlayerOnScreen() {
    constexpr float kHeight = 2;  // Metres, with the hat.
    const Ref<GameplayManager> gameplay = GameplayManager::Instance();
    const Camera* camera = Camera::Main();
    if (!camera || !gameplay || !gameplay->player || !gameplay->player->Owner().IsActiveInHierarchy()) return {};
    const Vec3 feet = gameplay->player->Owner().Position();
    const Vec2 low(camera->WorldToScreen(feet));
    const Vec2 high(camera->WorldToScreen(feet + Vec3(0, kHeight, 0)));
    const float half = std::abs(high.y - low.y) / 3;
    return Area{{low.x - half, std::min(low.y, high.y)}, {low.x + half, std::max(low.y, high.y)}};
}

/// What the hint keeps clear of, best first: every text and control; every text and the controls in use; the same
/// but for the words of a locked choice, which it may cover whole; the target's own texts and the controls in use, for
/// a full screen where a note may be covered; and the texts alone.
std::vector<std::vector<Area>> HintLevels(const TextAreas& beneath) {
    return {Joined(beneath.All(), beneath.controls), Joined(beneath.All(), beneath.usable),
            Joined(Joined(beneath.own, beneath.free), beneath.usable), Joined(beneath.own, beneath.usable),
            beneath.All()};
}

/// A control switched off that the object is a part of, such as a locked choice.
bool IsLocked(const Object& object) {
    const ui::PointerHandler* control = ui::PressHandlerOf(object);
    return control && control->IsControl() && !control->IsUsable();
}

/// The player, the people at hand and what a screen of the world is about, while the world shows past the overlay.
void AddTheWorld(const std::vector<ui::audit::Piece>& pieces, const Object& overlay, TextAreas& texts) {
    const Camera* camera = Camera::Main();
    if (!camera || ui::audit::IsWorldCovered(pieces, &overlay)) return;
    if (const std::optional<Area> player = PlayerOnScreen()) texts.AddSubject(*player);
    for (ui::KeepInView* mark : Scenes::FindAll<ui::KeepInView>()) {
        const std::optional<Area> box = ui::audit::HeldBox(*camera, *mark);
        if (box && !box->IsEmpty()) texts.AddSubject(*box);
    }
    for (ui::KeepClear* subject : Scenes::FindAll<ui::KeepClear>()) {
        if (const Area box = subject->ScreenBox(*camera); !box.IsEmpty()) texts.AddSubject(box);
    }
}

TextAreas TextsBeneath(const Object& overlay, const Object* target) {
    TextAreas texts;
    const std::optional<Vec2> middle =
        target ? std::optional(target->Get<ui::Rect>().WorldCenter()) : std::optional<Vec2>();
    const ui::Elements elements = ui::OnScreen();
    const std::vector<ui::audit::Piece> pieces = ui::audit::ScreenPieces(elements);
    for (const ui::audit::Piece& piece : pieces) {
        const Object& object = piece.Owner();
        if (object.IsInside(overlay)) continue;
        const bool ofTarget = target && object.IsInside(*target);
        const ui::PointerHandler* handler = piece.element->handler;
        // Whatever holds the target, such as a touch pad across the screen, lies under it wherever it goes.
        const bool aroundTarget = middle && Holds(piece.area, *middle);
        if (piece.kind == ui::audit::Kind::Text) {
            (ofTarget ? texts.own : texts.others).push_back(piece.area);
            if (!ofTarget && !IsLocked(object)) texts.free.push_back(piece.area);
        } else if (handler && handler->IsControl() && !ofTarget && !aroundTarget) {
            texts.controls.push_back(piece.area);
            if (handler->IsUsable()) texts.usable.push_back(piece.area);
        } else if (piece.kind == ui::audit::Kind::Picture && !ofTarget && !aroundTarget) {
            // A picture, such as that of the box beside the button that opens it, unless of a locked choice.
            texts.controls.push_back(piece.area);
            if (!IsLocked(object)) texts.usable.push_back(piece.area);
        }
    }
    AddTheWorld(pieces, overlay, texts);
    for (const ui::KeepClear* subject : Scenes::FindAll<ui::KeepClear>()) {
        const Object& shown = subject->Owner();
        if (shown.IsInside(overlay) || !shown.TryGet<ui::Rect>()) continue;
        texts.AddSubject(shown.Get<ui::Rect>().WorldArea());
    }
    return texts;
}

int CountOverlaps(const std::vector<Area>& boxes, const std::vector<Area>& texts) {
    return static_cast<int>(std::ranges::count_if(texts, [&](const Area& text) {
        return std::ranges::any_of(boxes, [&](const Area& box) { return box.Overlaps(text); });
    }));
}

/// Each part of the hand is cut into this many by this many boxes, so that its turn adds little to their size.
constexpr int kCuts = 3;
constexpr int kFingerBoxes = kCuts * kCuts;
/// The middle of the palm, which must be in sight with the fingers for the hand to read as one.
constexpr int kMidPalmBox = kFingerBoxes + kFingerBoxes / 2;

/// The hand picture's fingers, palm and cuff, as fractions of its side from the top left.
constexpr Area kHandParts[] = {
    {{0.33f, 0.03f}, {0.5f, 0.36f}}, {{0.14f, 0.36f}, {0.89f, 0.83f}}, {{0.39f, 0.83f}, {0.84f, 0.95f}}};

/// The area round all of `texts` that the hint, where it stands, lies over.
std::optional<Area> TextsUnder(ui::Rect& hint, const std::vector<Area>& texts) {
    const Area area = hint.WorldArea();
    std::optional<Area> hidden;
    for (const Area& text : texts) {
        if (!text.Overlaps(area)) continue;
        hidden = hidden ? Area{glm::min(hidden->min, text.min), glm::max(hidden->max, text.max)} : text;
    }
    return hidden;
}

}  // namespace

void TutUI::Show(Ref<ui::Button> btn, Action action, const std::string& content, float contentPos) {
    targetButton = std::move(btn);
    targetObject3D = nullptr;
    handAnim->SetEnabled(true);
    for (Object* part : {handIcon.Get(), handText.Get(), &hand->Owner(), &focus->Owner()}) part->SetActive(true);
    Open(std::move(action), content, contentPos);
}

void TutUI::ShowFocus3D(ObjectArg obj, Action action, const std::string& content, float contentPos, bool turnOnHandIcon,
                        bool turnOnText, float /*size*/) {
    targetButton = nullptr;
    targetObject3D = obj.Get();
    handAnim->SetEnabled(turnOnHandIcon);
    handIcon->SetActive(turnOnHandIcon);
    handText->SetActive(turnOnText);
    hand->SetActive(true);
    focus->SetActive(true);
    constexpr float kRound = 10000;
    FitHole(Vec2(unmaskSize * kWorldHoleScale), Vec2(hlSize * kWorldHoleScale), kRound);
    Open(std::move(action), content, contentPos);
}

void TutUI::ShowFocus(Ref<ui::Button> btn, Action action) {
    Show(std::move(btn), std::move(action));
    hand->SetActive(false);
    focus->SetActive(false);
}

void TutUI::Open(Action action, const std::string& content, float contentPos) {
    fx->SetActive(false);

    Tweens::Kill(bg);
    bg->color.a = 0;
    Tweens::Fade(bg, kDimAlpha, kDimSeconds).Unscaled();

    otherAction = std::move(action);
    const Ref<Object> target = targetButton ? &targetButton->Owner() : targetObject3D.Get();
    hint_->Owner().Get<ui::Bubble>().target = target;
    handIcon->Get<PointingHand>().target = target;
    hint_->SetActive(!content.empty());
    hint_->SetPivot({contentPos, 0.5f});
    contentTxt->SetText(content);
    SetActive(true);
    FollowTarget();
}

void TutUI::LateUpdate() {
    FollowTarget();
}

void TutUI::FitHole(Vec2 hole, Vec2 ring, float radius) {
    focus->SetSize(hole);
    highLight->SetSize(ring);
    bg->holeRadius = radius;
    highLight->Owner().Get<ui::Box>().radius = radius + (ring.x - hole.x) / 2;
}

Area TutUI::RingFootprint() const {
    const Area ring = highLight->WorldArea();
    const Vec2 middle = (ring.min + ring.max) / 2.0f;
    const Vec2 half = (ring.max - ring.min) / 2.0f / Vec2(highLight->Owner().LocalScale()) * (1 + kRingPulse);
    return {middle - half, middle + half};
}

std::vector<Area> TutUI::Covers() const {
    if (!Owner().IsActiveInHierarchy()) return {};
    std::vector<Area> covers;
    if (hint_->Owner().IsActiveInHierarchy()) covers.push_back(hint_->WorldArea());
    if (handIcon->IsActiveInHierarchy()) std::ranges::copy(HandFootprint(), std::back_inserter(covers));
    return covers;
}

void TutUI::FollowTarget() {
    Vec3 point = focus->Owner().Position();
    const Object* target = targetButton ? &targetButton->Owner() : nullptr;
    const TextAreas texts = TextsBeneath(Owner(), target);
    if (targetButton) {
        // Hugs the button and its own labels, which often reach past its edge: theirs stay readable inside the ring,
        // and those of its neighbours clear of it.
        Area area = targetButton->Owner().Get<ui::Rect>().WorldArea();
        for (const Area& label : texts.own) area = {glm::min(area.min, label.min), glm::max(area.max, label.max)};
        const Vec2 side = (area.max - area.min) / Vec2(Owner().WorldScale());
        FitHole(side + 2 * kHoleMargin, side + 2 * kRingMargin, theme::kRadius + kHoleMargin);
        point = Vec3((area.min + area.max) / 2.0f, 0);
    } else if (const Camera* camera = Camera::Main(); camera && targetObject3D) {
        point = Vec3(Vec2(camera->WorldToScreen(targetObject3D->Position())), 0) + offset * Owner().WorldScale();
    }
    hand->Owner().SetPosition(point);
    focus->Owner().SetPosition(point);
    if (handIcon->IsActive()) return PlaceHand(texts.others, texts.own, texts.usable, HintLevels(texts));
    for (const std::vector<Area>& clearOf : HintLevels(texts)) {
        if (PlaceHint(clearOf)) return;
    }
}

// From below on the right, the way a right hand reaches, unless another way hides fewer texts or leaves the hint a
// better place: mirrored to another corner, or turned to lie beside the target. A hand that comes close to another
// text or button seems to point at that instead, so it keeps a little way off them as if it hid them. Where the hand
// would hide the target's own label, its fingertip moves out to an edge or a corner of the target. Where every way
// hides some text, it hides the fewest, and of those rather another's than the target's own, whole on the screen
// before cut by its edge. Its fingers never leave the screen, and the rest of it only where no way that keeps it all
// in sight hides nothing and lies over no other button: a hand cut by the edge reads as a fault; its palm stays in
// sight too. Where a way that keeps it whole is wanted, the lesson clears it room.
void TutUI::PlaceHand(const std::vector<Area>& others, const std::vector<Area>& own, const std::vector<Area>& controls,
                      const std::vector<std::vector<Area>>& hintLevels) {
    static constexpr HandPose kPoses[] = {{{1, 1}, 0},   {{-1, 1}, 0},  {{1, -1}, 0},
                                          {{-1, -1}, 0}, {{1, 1}, -90}, {{1, 1}, 90}};
    const Area screen = Owner().Get<ui::Rect>().WorldArea();
    const auto onScreen = [&](std::span<const Area> boxes) {
        return std::ranges::none_of(boxes, [&](const Area& box) {
            return box.min.x < screen.min.x || box.min.y < screen.min.y || box.max.x > screen.max.x ||
                   box.max.y > screen.max.y;
        });
    };
    struct Way {
        HandPose pose;
        std::pair<int, int> hidden;  // All the texts under the hand, and the target's own among them.
        int under;                   // The other buttons under the hand, which it would seem to point at.
        int near;                    // The other texts and buttons within a finger's width of it.
        bool whole;                  // The whole hand is on the screen, not only its fingers and palm.
    };
    constexpr float kClearance = 28;  // In units.
    const Vec2 clearance = kClearance * Vec2(Owner().WorldScale());
    std::vector<Area> nearby = Joined(others, controls);
    for (Area& area : nearby) area = {area.min - clearance, area.max + clearance};
    std::vector<Way> ways;
    for (const Vec2& tip : TipsOnTarget()) {
        for (HandPose pose : kPoses) {
            pose.tip = tip;
            const std::vector<Area> boxes = FootprintFrom(pose);
            const Vec2 palm = (boxes[kMidPalmBox].min + boxes[kMidPalmBox].max) / 2.0f;
            if (!onScreen(std::span(boxes).first(kFingerBoxes)) || !onScreen(std::array{Area{palm, palm}})) continue;
            const int ownHidden = CountOverlaps(boxes, own);
            ways.push_back({pose,
                            {CountOverlaps(boxes, others) + ownHidden, ownHidden},
                            CountOverlaps(boxes, controls),
                            CountOverlaps(boxes, nearby),
                            onScreen(boxes)});
        }
    }
    const std::vector<Area> texts = Joined(others, own);
    const auto take = [&](const HandPose& pose, const std::vector<Area>& clearOf) {
        handPose_ = pose;
        handSide_->SetLocalScale(Vec3(pose.mirror, 1));
        handSide_->SetLocalEuler({0, 0, pose.degrees});
        handSide_->Get<ui::Rect>().SetAnchoredPosition(pose.tip);
        fx->Get<ui::Rect>().SetAnchoredPosition(pose.tip);
        return PlaceHint(clearOf);
    };
    // Best clear of everything else, then over no other button, then only hiding no text.
    const std::function<bool(const Way&)> levels[] = {
        [](const Way& way) { return way.near == 0; },
        [](const Way& way) { return way.under == 0; },
        [](const Way&) { return true; },
    };
    // Within the first three of the hint's levels the hand's fit comes first; the hint covers a control in use, and
    // then another text, only where no way of the hand avoids it.
    const std::vector<std::vector<std::size_t>> groups = {{0, 1, 2}, {4}, {3}};
    // A whole hand clear of other buttons comes before a cut one; one over another button comes after.
    const std::pair<std::size_t, bool> fitsInOrder[] = {{0, true},  {1, true}, {0, false},
                                                        {1, false}, {2, true}, {2, false}};
    for (const std::vector<std::size_t>& group : groups) {
        for (const auto& [fit, whole] : fitsInOrder) {
            const auto& fits = levels[fit];
            {
                for (const std::size_t level : group) {
                    for (const Way& way : ways) {
                        if (way.hidden == std::pair(0, 0) && fits(way) && (way.whole || !whole) &&
                            take(way.pose, hintLevels.at(level)))
                            return;
                    }
                }
            }
        }
    }
    // Where every way hides some text: whole, hiding the fewest, then over the fewest other buttons.
    const auto fewest = std::ranges::min_element(
        ways, {}, [](const Way& way) { return std::tuple(!way.whole, way.hidden, way.under, way.near); });
    const HandPose pose = fewest == ways.end() ? kPoses[0] : fewest->pose;
    for (const std::vector<Area>& clearOf : hintLevels) {
        if (take(pose, clearOf)) return;
    }
    take(pose, texts);
}

std::vector<Vec2> TutUI::TipsOnTarget() const {
    constexpr float kInset = 18;  // From the target's edge to the fingertip, in units.
    if (!targetButton) return {Vec2(0)};
    const Vec2 reach = glm::max(focus->Size() / 2.0f - kHoleMargin - kInset, Vec2(0));
    std::vector<Vec2> tips = {Vec2(0)};
    for (const Vec2& side :
         {Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        tips.push_back(side * reach);
    }
    return tips;
}

std::vector<Area> TutUI::FootprintFrom(const HandPose& pose) const {
    constexpr float kTurnOverreach = 3;  // What is left, in units on each side of a box.
    const Object& icon = handIcon->Child(0);
    const Vec2 iconSize = icon.Get<ui::Rect>().Size();
    const Vec2 toWorld = Vec2(Owner().WorldScale());
    const Vec2 tip = Vec2(hand->Owner().Position()) + pose.tip * toWorld;
    const Quat turn = Euler(0, 0, pose.degrees);
    // A point of the picture, from its top left as a fraction of its side, in world units at each end of the swing.
    const auto place = [&](Vec2 fraction, Area& box) {
        const Vec3 fromMiddle((fraction.x - 0.5f) * iconSize.x, (0.5f - fraction.y) * iconSize.y, 0);
        const Vec2 onHand(icon.LocalPosition() + icon.LocalRotation() * fromMiddle);
        for (const auto& [swing, scale] : {std::pair(Vec2(0), kHandTapScale), std::pair(kHandSwing, kHandRestScale)}) {
            const Vec2 at = tip + Vec2(turn * Vec3((swing + onHand * scale) * pose.mirror, 0)) * toWorld;
            box = {glm::min(box.min, at), glm::max(box.max, at)};
        }
    };
    std::vector<Area> boxes;
    for (const Area& part : kHandParts) {
        const Vec2 cell = (part.max - part.min) / static_cast<float>(kCuts);
        for (int i = 0; i < kCuts * kCuts; ++i) {
            const Vec2 low = part.min + cell * Vec2(i % kCuts, i / kCuts);
            Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec2& corner : {low, low + cell, low + Vec2(cell.x, 0), low + Vec2(0, cell.y)})
                place(corner, box);
            const Vec2 inset = kTurnOverreach * toWorld;
            boxes.push_back({box.min + inset, box.max - inset});
        }
    }
    return boxes;
}

// Above the hole unless that is near the top or would hide a text there, such as the title of the panel that holds
// the target, else below it. Where both hide a text it moves clear of it: sideways, away from the middle of the
// screen, or upwards from above; failing that it narrows to stand beside the hole, or narrows where it stands above or
// below, as into a corner of a panel beside the cards of a list, or goes to the bottom or the top edge of the screen.
// Never off the screen.
bool TutUI::PlaceHint(std::vector<Area> texts) {
    constexpr float kNarrowest = 300;
    constexpr float kNarrowing = 50;
    if (!hint_->Owner().IsActiveInHierarchy()) return true;
    if (hint_->WantedSize().x != kHintWidth) hint_->SetWidth(kHintWidth);
    const Vec2 room = Owner().Get<ui::Rect>().Size() / 2.0f - kHintClearance;
    const Vec2 hole = hand->Owner().LocalPosition();
    const std::optional<HintPlaces> places = HintPlacesNear(hole, room);
    if (!places) return false;

    if (handIcon->IsActive()) std::ranges::copy(HandFootprint(), std::back_inserter(texts));
    if (PlaceHintNear(hole, room, texts)) return true;
    if (PlaceHintBeside(hole, room, kHintClearance / 2, texts)) return true;
    for (float width = kHintWidth - kNarrowing; width >= kNarrowest; width -= kNarrowing) {
        hint_->SetWidth(width);
        if (!contentTxt->Overflows() && PlaceHintNear(hole, room, texts)) return true;
    }
    hint_->SetWidth(kHintWidth);
    // Where the screen is full, the bottom or the top edge may still be clear.
    const Vec2 size = hint_->Size();
    for (const float edge : {-1.0f, 1.0f}) {
        const Vec2 at(places->above.x, edge * (room.y - size.y / 2 - 1) - hole.y);
        if (IsHintOnScreen(at, hole, room) && !HintHides(at, texts)) return true;
    }
    hint_->SetAnchoredPosition(IsHintOnScreen(places->above, hole, room) ? places->above : places->below);
    return false;
}

std::optional<TutUI::HintPlaces> TutUI::HintPlacesNear(Vec2 hole, Vec2 room) {
    constexpr float kHandLength = 150;
    const Vec2 size = hint_->Size();
    const float reach = (highLight->Size().y + size.y) / 2 + kHintClearance;
    const float pivot = hint_->Pivot().x;
    const float x = std::clamp(hole.x, -room.x + size.x * pivot, room.x - size.x * (1 - pivot)) - hole.x;
    const HintPlaces places{.above = {x, reach}, .below = {x, -reach - kHandLength}};
    if (!IsHintOnScreen(places.above, hole, room) && !IsHintOnScreen(places.below, hole, room)) {
        hint_->SetAnchoredPosition(places.above);
        return std::nullopt;
    }
    return places;
}

bool TutUI::IsHintOnScreen(Vec2 at, Vec2 hole, Vec2 room) const {
    constexpr float kSlack = 1;
    const Vec2 size = hint_->Size();
    const float left = hole.x + at.x - size.x * hint_->Pivot().x;
    return std::abs(hole.y + at.y) + size.y / 2 < room.y && left + kSlack >= -room.x &&
           left + size.x <= room.x + kSlack;
}

std::optional<Area> TutUI::HintHides(Vec2 at, const std::vector<Area>& texts) {
    hint_->SetAnchoredPosition(at);
    return TextsUnder(*hint_, texts);
}

bool TutUI::PlaceHintNear(Vec2 hole, Vec2 room, const std::vector<Area>& texts) {
    constexpr int kMostMoves = 3;
    constexpr float kGap = kHintClearance / 2;
    const std::optional<HintPlaces> places = HintPlacesNear(hole, room);
    if (!places) return false;
    const Vec2 unitsPerPixel = 1.0f / Vec2(Owner().WorldScale());
    const auto sideways = [&](Vec2 at, const Area& hidden) {
        const Area hint = hint_->WorldArea();
        const float shift = hole.x > 0 ? hidden.min.x - hint.max.x - kGap : hidden.max.x - hint.min.x + kGap;
        return at + Vec2(shift * unitsPerPixel.x, 0);
    };
    const auto upwards = [&](Vec2 at, const Area& hidden) {
        return at + Vec2(0, (hidden.max.y - hint_->WorldArea().min.y + kGap) * unitsPerPixel.y);
    };
    const auto settles = [&](Vec2 at, const auto& move) {
        for (int i = 0; i <= kMostMoves && IsHintOnScreen(at, hole, room); ++i) {
            const std::optional<Area> hidden = HintHides(at, texts);
            if (!hidden) return true;
            at = move(at, *hidden);
        }
        return false;
    };
    for (const Vec2& at : {places->above, places->below}) {
        if (IsHintOnScreen(at, hole, room) && !HintHides(at, texts)) return true;
    }
    return settles(places->above, sideways) || settles(places->above, upwards) || settles(places->below, sideways);
}

// On the roomier side of the hole and its hand, at its height or a little off it, as wide as that side allows and
// narrower until it hides no text there; true where it found such a place.
bool TutUI::PlaceHintBeside(Vec2 hole, Vec2 room, float gap, const std::vector<Area>& texts) {
    constexpr float kNarrowest = 300;
    // The hand lies beside the hole too: the hint stands clear of both.
    float nearLeft = hole.x - highLight->Size().x / 2;
    float nearRight = hole.x + highLight->Size().x / 2;
    if (handIcon->IsActive()) {
        const Vec2 middle = Owner().Get<ui::Rect>().WorldCenter();
        const float unitsPerPixel = 1.0f / Owner().WorldScale().x;
        for (const Area& box : HandFootprint()) {
            nearLeft = std::min(nearLeft, (box.min.x - middle.x) * unitsPerPixel);
            nearRight = std::max(nearRight, (box.max.x - middle.x) * unitsPerPixel);
        }
    }
    const float leftRoom = nearLeft - gap + room.x;
    const float rightRoom = room.x - nearRight - gap;
    constexpr float kNarrowing = 50;
    const float reach = highLight->Size().y / 2;
    // Narrower and narrower, clear of what stands further along that side, such as another column of buttons; then a
    // little lower or higher, still beside the hole, where what lies beside it at its height is in the way.
    for (const float rise : {0.0f, -reach / 4, reach / 4, -reach / 2, reach / 2, -reach, reach}) {
        for (float width = std::min(kHintWidth, std::max(leftRoom, rightRoom)); width >= kNarrowest;
             width -= kNarrowing) {
            hint_->SetWidth(width);
            if (contentTxt->Overflows()) break;
            const bool onLeft = leftRoom >= rightRoom;
            const float height = hint_->Size().y;
            // Close by the hole, or out by the screen's edge, past what stands between.
            for (const float left :
                 {onLeft ? nearLeft - gap - width : nearRight + gap, onLeft ? -room.x : room.x - width}) {
                hint_->SetAnchoredPosition({left + width * hint_->Pivot().x - hole.x, rise});
                if (std::abs(hole.y + rise) + height / 2 < room.y && !TextsUnder(*hint_, texts)) return true;
            }
        }
    }
    hint_->SetWidth(kHintWidth);
    return false;
}

void TutUI::Hide() {
    targetButton = nullptr;
    targetObject3D = nullptr;
    SetActive(false);
    otherAction = nullptr;
}

void TutUI::OnClick_ButtonForcus() {
    const Ref<ui::Button> button = targetButton;
    if (!button) return;
    const Action action = otherAction;
    Hide();
    if (action) action();
    if (button) button->Click();
}

void TutUI::PlayFx() {
    fx->SetActive(false);
    fx->SetActive(true);
}

std::vector<Area> PointingHand::Shape() {
    const TutUI* overlay = Owner().FindInParents<TutUI>();
    return overlay ? overlay->HandFootprint() : Bubble::Shape();
}

void TutAnimStub::EventTap() {
    if (TutUI* overlay = Owner().FindInParents<TutUI>()) overlay->PlayFx();
}

void TutAnimStub::OnAnimationEvent(std::string_view name, int /*value*/) {
    if (name == "EventTap") EventTap();
}

}  // namespace wt
