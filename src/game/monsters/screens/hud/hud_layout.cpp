/*
 * Builds the battle HUD: the timing bar, the enemy row, the skill and attack buttons, the bark
 * line, the pause dialog, and the IngamePanel that holds most of them. Layout methods bind the
 * parts to member fields, and the panels' other methods then switch those parts on and off.
 * Several states are built on top of each other in one spot, so the code that shows one must hide
 * its rivals. The timing bar also gets a looping clip whose events name the zone under the cursor,
 * and these reach OnTick_Event.
 */
#include "engine/anim/animator.h"
#include "game/modes/tower/fight/tower_hud.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/monsters/screens/battle_widgets.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/battle_bark_ui.h"
#include "game/monsters/screens/hud/battle_pause_popup.h"
#include "game/monsters/screens/hud/damage_bonus_panel.h"
#include "game/monsters/screens/hud/enemy_card_element.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/hud/monster_skill_panel.h"
#include "game/world/speech/word_writing.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kMargin = theme::kMargin;
constexpr int kEnemySlots = 5;
constexpr float kButtonHeight = 200;
// The cover for the opponent's turn has this height, and the timing lesson's text is placed above
// it.
constexpr float kAttackPanelHeight = 420;

// The timing bar.
constexpr int kZones = 5;
constexpr float kBarWidth = 940;
constexpr float kBarHeight = 84;
// Fractions of the bar's width, symmetric about the middle: of 940, the outer zones take 197.4,
// the next ones 188 and the middle 169.2. The zones are drawn and the cursor's events are timed
// from these same edges, so a change moves both together.
constexpr float kZoneEdges[kZones + 1] = {0, 0.21f, 0.41f, 0.59f, 0.79f, 1};
constexpr Color kZoneColors[kZones] = {theme::kInfo, theme::kGo, theme::kOrange, theme::kGo, theme::kInfo};
// Clip time for one crossing; the loop there and back takes 2.3 seconds.
constexpr float kSweepSeconds = 1.15f;

/// The cursor goes there and back, and names each zone as it enters it.
RigPtr CursorRig() {
    // Positions count from the bar's centre, so the cursor runs from -470 to 470.
    constexpr float kEnd = kBarWidth / 2;
    Clip sweep{.name = "Sweep", .seconds = 2 * kSweepSeconds, .loop = true};
    // Both legs are linear, so the cursor meets an edge at that edge's fraction of the leg. Any
    // other easing would put the zone events out of step with the arrow.
    sweep.tracks = {{"cursor",
                     Channel::X,
                     {{0, -kEnd}, {kSweepSeconds, kEnd, KeyEase::Linear}, {sweep.seconds, -kEnd, KeyEase::Linear}}}};
    // Going right, a zone is entered at its left edge: zone 2 at 0.41 * 1.15 = 0.47 seconds.
    for (int zone = 0; zone < kZones; ++zone) sweep.events.push_back({kZoneEdges[zone] * kSweepSeconds, "Zone", zone});
    // Coming back, a zone is entered at its right edge: zone 3 at (2 - 0.79) * 1.15 = 1.39
    // seconds. The last zone is left out because the cursor turns round inside it. Zone 0 is named
    // at 2.06 seconds and again when the loop restarts, which just selects it twice.
    for (int zone = kZones - 2; zone >= 0; --zone) {
        sweep.events.push_back({(2 - kZoneEdges[zone + 1]) * kSweepSeconds, "Zone", zone});
    }
    Rig rig;
    rig.Add(std::move(sweep));
    return std::make_shared<Rig>(std::move(rig));
}

// The widget's object must carry a ui::Box, as a Plate's does.
Widget Outlined(const Widget& plate, Color color, float width) {
    return plate.Do([=](Object& object) {
        object.Get<ui::Box>().outlineColor = color;
        object.Get<ui::Box>().outlineWidth = width;
    });
}

Widget AttackButton() {
    return ButtonOf(theme::kGo, Column(Icon("stat_attack", 96), Caption("Attack", 56)).Gap(0)).Size(360, kButtonHeight);
}

}  // namespace

Widget DamageBonusPanel::Layout() {
    const auto zone = [this](int i) {
        // OnTick_Event looks the highlights up by zone number, so they have to be gathered from
        // left to right.
        const Widget highlight = Outlined(Plate(theme::Pale(kZoneColors[i], 0.35f), 24), kWhite, 7).Fill(-5);
        return Plate(theme::Shade(kZoneColors[i]), 20)
            .Fill(3, 0, 3, 0)
            .With(highlight.Into(elements).Hidden())
            .With(Caption(fmt::format("x{}", ZoneBonus(i)), i == kZones / 2 ? 52 : 40));
    };
    const auto zonePlace = [&](int i) {
        return Stack(zone(i)).Size((kZoneEdges[i + 1] - kZoneEdges[i]) * kBarWidth, kBarHeight);
    };
    const auto animate = [this](Object& bar) {
        animator = bar.Add<Animator>(CursorRig());
        // The track name must match the one in CursorRig, and Find relies on the child being named
        // "Cursor". Only x is taken from the pose: the zero-sized holder slides along the bar
        // while the icon inside it keeps its own rise.
        animator->Drive("cursor", [cursor = Ref(bar.Find("Cursor")->Get<ui::Rect>())](const Pose& pose) {
            cursor->SetAnchoredPosition({pose.position.x, 0});
        });
    };
    // The arrow rises no higher over the bar than it must to point into it, as the near fighter's label may hang just
    // over the bar.
    constexpr float kCursorSide = 60;
    constexpr float kCursorRise = 50;
    return Stack(Plate(theme::kInk, 32).Fill(-10, -12, -10, -12), Row(Each(kZones, zonePlace)).Gap(0),
                 Stack(Icon("timing_cursor", kCursorSide).At(Anchor::Center, 0, kCursorRise))
                     .Name("Cursor")
                     .Size(0)
                     .At(Anchor::Center))
        .Size(kBarWidth, kBarHeight)
        .Do(animate);
}

Widget EnemyCardElement::Layout() {
    const auto tile = [](Color color) { return Outlined(Plate(color, 26), theme::kInk, 5).Fill(); };
    // The faint plate at the bottom stays visible and is all that a vacant place shows. The two
    // panels over it start hidden, and Init turns on one of them at most.
    return Stack(Plate(theme::kInk.WithAlpha(0.3f), 26).Fill(8),
                 Layer(tile(kWhite).Into(backgroundImg), Icon({}, 116).At(Anchor::Top, 0, -2).Into(icon),
                       Icon({}, 50).At(Anchor::TopLeft, -10, 10).Into(typeIcon),
                       Chip("", theme::kNight, theme::kTextBadge).At(Anchor::Bottom, 0, 2).Into(levelText))
                     .Into(iconPanel)
                     .Hidden(),
                 tile(theme::kMuted).With(Icon("fainted", 96)).Into(diedPanel).Hidden())
        .Size(124, 136);
}

Widget MonsterSkillPanel::Layout(bool first) {
    isSkill1 = first;
    constexpr float kSide = 150;
    // The icon fills only the top 150 of a button 200 high, so the marks sit in a square of the
    // same size there to stay centred on it.
    const auto over = [](const Widget& mark) { return Stack(mark).Size(kSide).At(Anchor::Top); };
    // The glow is placed before the icon to shine from behind it; the lock, ad and ban discs come
    // after it to cover it. SetState picks which one shows.
    return Stack(over(Glow(250, theme::kGold).Pulse(0.12f)).Into(unlockObj), Icon({}, kSide).At(Anchor::Top).Into(icon),
                 over(Disc(theme::kGlass, kSide - 10).With(Icon("lock", 72))).Into(lockObj),
                 over(Disc(theme::kGlass, kSide - 10).With(Icon("ad", 84))).Into(usedObj),
                 over(Disc(theme::kGlass, kSide - 10).With(Icon("skill_ban", 100))).Into(banObj),
                 Caption("", theme::kTextBadge).Size(kSide + 20, 84).At(Anchor::Bottom, 0, -20).Into(nameTxt))
        .Size(kSide, kButtonHeight)
        .OnClick(this, &MonsterSkillPanel::OnClick_Btn)
        .Into(btn);
}

Widget BattleBarkUI::Layout() {
    const auto typewriter = [this](Object& text) {
        wordWriting = text.Add<WordWriting>();
        wordWriting->timeBtwChars = 0.015f;
    };
    // The outer stack keeps its size and stays active while the panel inside is hidden or scaled,
    // so the component can still run its routines.
    return Stack(Panel(Paragraph("", 44).Do(typewriter)).Width(900).Pad(36, 28).Into(panel).Hidden()).Size(900, 170);
}

Widget BattlePausePopup::Layout() {
    // Both ways out are built here, and OnEnable shows the one that suits the battle.
    return Dialog({.title = "Paused"}, Space(8),
                  Button("play", "Continue").Width(560).OnClick(this, &BattlePausePopup::OnClick_Continue),
                  Button("run_away", "Run away", theme::kDanger)
                      .Width(560)
                      .OnClick(this, &BattlePausePopup::OnClick_RunAway)
                      .Into(runAwayBtn),
                  Button("run_away", "Surrender", theme::kDanger)
                      .Width(560)
                      .OnClick(this, &BattlePausePopup::OnClick_Surrender)
                      .Into(surrenderBtn));
}

// Five places of 124 with four gaps of 10 take 660 of the plate's 700, so a sixth would not fit.
Widget IngamePanel::EnemyRow() {
    return Plate(theme::kGlass, 40)
        .Size(700, 236)
        .With(Caption("", 46).Size(640, 60).Align(Anchor::Left).At(Anchor::Top, 0, -10).Into(enemyName))
        .With(Row(Each(kEnemySlots, [this](int) { return Make<EnemyCardElement>().Into(enemyCards); }))
                  .Gap(10)
                  .At(Anchor::Bottom, 0, 18));
}

Widget IngamePanel::SpeedButton() {
    // The marks are gathered in order, as ChangeSpeedUpUI lights them from the first up to the
    // current level.
    const auto mark = [this](int) { return Icon("speed_mark", 44).Into(speedUpLevel); };
    return ButtonOf(theme::kOrange, Row(Each(3, mark)).Gap(-16))
        .Name("Speed")
        .Size(theme::kTap)
        .OnClick(this, &IngamePanel::OnClick_ChangeGameSpeed)
        .Into(changeBattleSpeedBtn);
}

Widget IngamePanel::SuperCritButton() {
    // The three marks share one spot, and ShowAttackBtns shows exactly one when this button is in
    // use. The price is bound twice: as a text to write the cost into and as the object to switch.
    const Widget cost = Stack(Icon("ad", 60).Into(adMark), Caption("FREE", 44).Into(freeMark),
                              WithSprite(Caption("", 48), "diamond").Into(superCritCostTxt).Into(priceMark));
    return ButtonOf(theme::kAd, Column(Row(Icon("stat_crit", 80), Caption("x3", 76)).Gap(4), cost.Size(200, 60)).Gap(0))
        .Name("SuperCrit")
        .Size(272, kButtonHeight)
        .OnClick(this, &IngamePanel::OnClick_SpecialAtk)
        .Into(attackAdsBtn);
}

Widget IngamePanel::AttackButtons() {
    // The two Attack buttons look and act alike. ShowAttackBtns keeps one of them active, by
    // tutCatch, so they never stand side by side after it has run.
    return Row(Make<MonsterSkillPanel>(true).Name("Skill1").Into(skill1Panel),
               Make<MonsterSkillPanel>(false).Name("Skill2").Into(skill2Panel),
               AttackButton().Name("FirstAttack").OnClick(this, &IngamePanel::OnClick_NormalAtk).Into(attackTutBtn),
               AttackButton().Name("Attack").OnClick(this, &IngamePanel::OnClick_NormalAtk).Into(attackBtn),
               SuperCritButton())
        .Gap(20);
}

Widget IngamePanel::TimingLesson() {
    // The tap area lies under the text and ends the lesson early; ShowDamageBarTut ends it by
    // timer otherwise.
    return Layer(
        TapArea([this] { ShowTutAttack(); }).Name("TimingLesson"),
        Panel(Paragraph("Attack while the arrow is in the <color=orange>middle</color> for the strongest hit!", 46))
            .Width(900)
            .At(Anchor::Bottom, 0, kAttackPanelHeight + 100)
            .PopIn());
}

Widget IngamePanel::Layout() {
    // InitMonsterCardSelections spawns its cards from this template, so the layout must have run
    // first.
    monsterCardPrefab = TemplateOf<MonsterCardSelection>();
    // Order is depth here: the waiting cover comes after the attack panel to block taps on it, and
    // the timing lesson comes last to lie over everything.
    return Layer(
        Make<TowerHud>().Into(towerHud).Hidden(),
        EnemyRow().At(Anchor::TopLeft, kMargin, -kMargin).PopIn().Into(enemyPanel),
        Row(SpeedButton(), IconButton("pause").Name("Pause").OnClick(this, &IngamePanel::OnClick_Pause).Into(pauseBtn))
            .Gap(16)
            .At(Anchor::TopRight, -kMargin, -kMargin),
        Make<BattleBarkUI>().At(Anchor::Bottom, 0, 262).Into(barkUI), Title("").At(Anchor::Center, 0, 300).Into(toast),
        Panel(Label("Choose a monster!", theme::kTextLarge), Row().Gap(8).Into(cardRoot))
            .Name("Cards")
            .Width(theme::kWidth - 2 * kMargin)
            .Pad(12, 28, 12, 40)
            .At(Anchor::Bottom, 0, kMargin)
            .PopIn()
            .WaitsUnderTaps()  // A faint brings the cards up where Attack stood, the fallen one's revive too.
            .Into(cardPanel),
        Column(Make<DamageBonusPanel>().Into(damageBonusPanel), AttackButtons())
            .Name("AttackPanel")
            .Gap(44)
            .At(Anchor::Bottom, 0, 2 * kMargin)
            .PopIn()
            .Into(attackPanel),
        Stack(Pill(Caption("Opponent's turn", 46)).PopIn())
            .Size(theme::kWidth, kAttackPanelHeight)
            .At(Anchor::Bottom)
            .Blocks()
            .Into(waitPanel),
        TimingLesson().Into(damageBarTut));
}

}  // namespace wt
