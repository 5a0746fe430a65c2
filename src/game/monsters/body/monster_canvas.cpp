/*
 * Builds a fighting monster's label and keeps it up to date. `OnLoad` readies a pooled label for a
 * new fight: it empties the statuses, picks the turn or tower shape and fills the bar. After that
 * `SetHealthValue` drives the bar, which runs one tween for the fill and another for the shadow,
 * while `AddSkill` and `UseSkill` keep the `skills` list and the icons in `queue` in step.
 * `LabelArea` combines the shape and the statuses into one rectangle, from which `ToastPoint` and
 * `LabelOnScreen` work out their places.
 */
#include "game/monsters/body/monster_canvas.h"

#include <algorithm>

#include "engine/render/view/camera.h"
#include "engine/render/view/view.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/battle/state/tower_fight.h"
#include "game/monsters/body/stage_marks.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

/// Where the bar and the level tag stand, in the canvas's units; its origin is the top of the bar.
struct BarShape {
    Vec2 barSize;
    Vec2 barCentre;
    Vec2 tagCentre;
    float tagScale;
    float fontSize;  ///< Of the health, which shrinks to fit.
};

namespace {

// Counted from the end of the fill's drain, not from the hit.
constexpr float kTowerShadowDelaySeconds = 0.12f;
/// Where the row of statuses stands over the bar, and the height of an icon in it, in the canvas's units.
constexpr Vec2 kStatusRow{30, 42};
// `LabelArea` adds half of this to the row's height, so a change here also moves the label's
// reckoned top.
constexpr float kStatusSide = 72;

// Each bar's centre lies half its height below zero, which puts its top on the origin: 54 high at
// -27, 80 high at -40. The right edge is 32 + 122 = 154 here and 85 + 170 = 255 in a tower, just
// inside `kTurnLabel` and `kTowerLabel`, so those areas must change along with these shapes.
constexpr BarShape kTurnBar{{244, 54}, {32, -27}, {-118, -27}, 1, 32};
// Ten monsters share the screen in a tower fight, so each bar is small there: a taller and wider bar keeps both
// numbers in large type.
constexpr BarShape kTowerBar{{340, 80}, {85, -40}, {-140, -40}, 1.65f, 56};

Color HealthColor(float share) {
    if (share > 0.4f) return Lerp(theme::kGold, theme::kGo, InverseLerp(0.45f, 0.65f, share));
    return Lerp(theme::kDanger, theme::kGold, InverseLerp(0.2f, 0.35f, share));
}

}  // namespace

Widget MonsterSkillQueuePanel::Layout() {
    return Disc(theme::kCream, kStatusSide)
        .With(Icon({}, 68).Into(icon))
        .With(Caption("", 36).At(Anchor::BottomRight, 6, -8).Into(countTxt));
}

// Sets every field anew, since the panel comes from a pool. `hideTurn` hides only the number: the
// turns are still counted, and the status still runs out.
void MonsterSkillQueuePanel::Init(int skillId, bool hideTurn) {
    const SkillDataSO& skill = *AssetManager::GetSkillAsset(skillId);
    ID = skillId;
    TurnCount = skill.turnCount;
    icon->sprite = skill.icon;
    countTxt->SetText(std::to_string(TurnCount));
    countTxt->SetActive(!hideTurn);
}

void MonsterSkillQueuePanel::UseSkill() {
    if (TurnCount > 0) countTxt->SetText(std::to_string(--TurnCount));
}

Widget MonsterHealthBar::Layout() {
    return Plate(theme::kInk, 26)
        .With(Plate(theme::kCream, 19).Fill(7).Into(shadowBar))
        .With(Plate(theme::kGo, 19).Fill(7).Into(fillBar));
}

// The colour must be stored before `SetValue`, which paints the bar with it at once.
void MonsterHealthBar::Init(float indexColor) {
    indexColor_ = indexColor;
    SetValue(1, true);
}

// Runs on every step of the drain, so a bar whose colour follows the health changes colour as it
// falls, not in one jump at the end.
void MonsterHealthBar::ShowFill(float value) {
    fillBar->fillAmount = value;
    const Color color = HealthColor(indexColor_ < 0 ? value : indexColor_);
    fillBar->color = theme::Pale(color, 0.2f);
    fillBar->bottomColor = color.Scaled(0.88f);
}

// The fill's tween belongs to this component and the shadow's to `shadowBar`, so either can be
// stopped alone. A skip stops both, or a tween left running would pull the bar away from the value
// just set.
void MonsterHealthBar::SetValue(float value, bool isSkip) {
    Tweens::Kill(this);
    if (isSkip) {
        Tweens::Kill(shadowBar);
        shadowBar->fillAmount = value;
        return ShowFill(value);
    }
    // Starts from the fill as it now shows, so a second hit during a drain carries on from there
    // without a jump.
    const Tween drain = Tweens::Value(this, fillBar->fillAmount, value, timeFill, [this](float now) { ShowFill(now); });
    // In a turn battle the shadow stays until the monster's next turn.
    if (BattleState::Current().IsTower()) drain.OnComplete([this] { SetShadow(kTowerShadowDelaySeconds); });
}

// The target is the fill at the moment of the call, and the delay does not refresh it. That is why
// a tower fight calls this only once the drain is complete.
void MonsterHealthBar::SetShadow(float timeDelay) {
    Tweens::Kill(shadowBar);
    Tweens::Value(shadowBar, &ui::Box::fillAmount, fillBar->fillAmount, timeShadow).Delay(std::max(timeDelay, 0.0f));
}

// The sizes and places given here are those of `kTurnBar`; `Shape` sets them again at each
// `OnLoad`. `content_` has no size of its own and holds everything, so scaling or moving it
// carries the whole label.
Widget MonsterCanvas::Layout() {
    const Widget bar = Make<MonsterHealthBar>()
                           .Size(244, 54)
                           .Into(monsterHealthBar)
                           .With(Caption("", 32).Fill(16, 0, 10, 0).Into(healthText));
    const Widget content =
        Stack(bar.At(Anchor::Center, 32, -27), LevelTag(levelTxt).At(Anchor::Center, -118, -27).Into(levelTag_),
              StageMarks(levelIcons, 54).At(Anchor::Center, -118, 18),
              Row().Gap(6).At(Anchor::Center, kStatusRow.x, kStatusRow.y).Into(queue),
              Caption("", 48).At(Anchor::Center).Into(skillToast).Hidden());
    return Stack(content.Size(0).Into(content_)).Size(0).Add<ui::WorldCanvas>().Add<ui::Group>().Do([](Object& canvas) {
        auto& world = canvas.Get<ui::WorldCanvas>();
        world.leastTextUnits = theme::kTextLeast;
        world.sortingOrder = theme::kWorldLabelOrder;
    });
}

void MonsterCanvas::LateUpdate() {
    // Under a popup the label would peek out round its panel.
    Owner().Get<ui::Group>().alpha = kit::ScreenDim::AnyShown() ? 0.0f : 1.0f;
}

void MonsterCanvas::OnLoad(float maxHealth, int level, int id, bool isLegendMonster, float indexHp) {
    ShowStageMark(levelIcons, ConfigTables::GetEvolutionLevel(id, level), isLegendMonster);
    skillToast->SetActive(false);
    // Levels count from 0 in the data and from 1 on the screen.
    levelTxt->SetText(std::to_string(level + 1));
    monsterHealthBar->Init(indexHp);
    // The icons go back to the pool and the list is cleared together; a reference left in `skills`
    // would let `UseSkill` count down a panel that may already serve another monster.
    Pool::DespawnChildren(queue);
    skills.clear();
    SetOffset(Vec2(0));

    const BattleState& battle = BattleState::Current();
    // Set before anything asks for `LabelArea` or `ToastPoint`, which both choose by it.
    inTower_ = battle.IsTower();
    content_->SetLocalScale(inTower_ ? battle.battleController->towerBattleController->scaleHpBar : kOne);
    Shape(inTower_ ? kTowerBar : kTurnBar);
    // A turn battle lays its two labels out clear of the other monster and the trainers.
    auto& canvas = Owner().Get<ui::WorldCanvas>();
    canvas.keepsOffFigures = !inTower_;
    canvas.lasts = true;
    SetHealthValue(maxHealth, maxHealth, true);
}

void MonsterCanvas::Shape(const BarShape& shape) {
    auto& bar = monsterHealthBar->Owner().Get<ui::Rect>();
    bar.SetSize(shape.barSize);
    bar.SetAnchoredPosition(shape.barCentre);
    levelTag_->SetAnchoredPosition(shape.tagCentre);
    levelTag_->Owner().SetLocalScale(Vec3(shape.tagScale));
    healthText->SetFontSize(shape.fontSize);
}

// `maxHealth` must be above 0, as the bar takes the quotient: 30 of 120 fills a quarter.
void MonsterCanvas::SetHealthValue(float healthValue, float maxHealth, bool isSkip) {
    healthText->SetText(fmt::format("{} / {}", healthValue, maxHealth));
    monsterHealthBar->SetValue(healthValue / maxHealth, isSkip);
}

void MonsterCanvas::SetOffset(Vec2 units) {
    offset_ = units;
    content_->Get<ui::Rect>().SetAnchoredPosition(units);
}

Vec3 MonsterCanvas::ToastPoint() const {
    constexpr float kRaise = 0.05f;         // World units.
    constexpr float kToastHalfHeight = 48;  // In the canvas's units.
    const Vec3 origin = Owner().Position() + kUp * kRaise;
    if (!inTower_) return origin;
    // The offset is already in the canvas's units, while the label's top is inside `content_` and
    // needs its scale. With no offset, a scale of 1 and no status, this is 46 + 48 = 94; with a
    // status it is 78 + 48 = 126.
    const float top = offset_.y + LabelArea().max.y * content_->LocalScale().y + kToastHalfHeight;
    return origin + Owner().Up() * (top * Owner().WorldScale().y);
}

std::optional<MonsterCanvas::ScreenLabel> MonsterCanvas::LabelOnScreen(const Camera& camera) const {
    if (!Owner().IsActiveInHierarchy()) return std::nullopt;
    const Vec3 origin = Owner().Position();
    const Vec3 at = camera.WorldToScreen(origin);
    // A point behind the camera would still project to some pixel, so depth is tested before the
    // rest is worked out.
    if (at.z <= 0) return std::nullopt;
    // As drawn: the canvas grows past its scale where that keeps its text readable.
    const std::optional<Mat4> pose = Owner().Get<ui::WorldCanvas>().ShownPose(camera.ToView());
    // The length of the pose's first column is the canvas's drawn scale along x.
    const float unit = pose ? glm::length(Vec3((*pose)[0])) : Owner().WorldScale().x;
    // Projects a second point, one canvas unit to the camera's right; its distance from the first
    // on the screen is the pixels in a unit. At 0.5 pixels and a content scale of 1, the turn
    // label's 308 by 102 units cover 154 by 51 pixels.
    const Vec3 aside = camera.WorldToScreen(origin + camera.Owner().Right() * unit);
    const float pixels = glm::distance(Vec2(at), Vec2(aside));
    const float scale = content_->LocalScale().x * pixels;
    const Area label = LabelArea();
    // `offset_` is left out on purpose of the area, so the answer does not shift with an offset
    // that is already applied.
    return ScreenLabel{{Vec2(at) + label.min * scale, Vec2(at) + label.max * scale}, pixels};
}

Area MonsterCanvas::LabelArea() const {
    Area label = inTower_ ? kTowerLabel : kTurnLabel;
    // The statuses stand on the bar, and reach over the stage marks.
    if (!skills.empty()) label.max.y = std::max(label.max.y, kStatusRow.y + kStatusSide / 2);
    return label;
}

// The same status may be added twice; each gets its own panel and its own turns.
void MonsterCanvas::AddSkill(int id, bool hideTurn) {
    skills.emplace_back(Pool::Spawn(TemplateOf<MonsterSkillQueuePanel>(), queue));
    skills.back()->Init(id, hideTurn);
}

// Only the first match loses a turn, so a second status of the same kind waits until the first has
// run out. A status with 2 turns answers true twice, leaves the row on the second call, and then
// no longer counts.
bool MonsterCanvas::UseSkill(int id) {
    const auto oldest = std::ranges::find_if(skills, [id](const auto& status) { return status->ID == id; });
    if (oldest == skills.end() || (*oldest)->TurnCount <= 0) return false;
    (*oldest)->UseSkill();
    if ((*oldest)->TurnCount == 0) {
        // Despawned before the erase, which invalidates `oldest`.
        Pool::Despawn(*oldest);
        skills.erase(oldest);
    }
    return true;
}

void MonsterCanvas::ShowSkillToast(std::string content) {
    skillToast->SetText(std::move(content));
    skillToast->SetActive(true);
    skillToast->Owner().Get<ui::Rect>().SetAnchoredPosition({0, 93});
    // Rises from 93 to 250 units in two seconds, then hides itself.
    Tweens::MoveAnchored(skillToast, Tweens::Axis::Y, 250, 2).OnComplete([this] { skillToast->SetActive(false); });
}

}  // namespace wt
