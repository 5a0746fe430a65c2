/*
 * Builds the widgets of the new player's screen and ties them to its handlers. Layout stacks a
 * header, tap areas over the avatars, the step panels and a row of buttons, with the closing
 * caption on a layer of its own. Into stores the parts that the screen switches later, and their
 * order in the lists is what its indices rely on. Texts and pictures that depend on a choice are
 * left empty here and filled by ShowStep and RefreshLooks.
 */
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/ui/kit/kit.h"
#include "game/world/creation/customize_screen.h"
#include "game/world/player/looks.h"

namespace wt {

using namespace creation;
using namespace kit;

namespace {

constexpr float kChoicesHeight = 470;
constexpr int kLongestName = 12;
constexpr float kStepDot = 28;

/// A gold ring with a tick, around whatever it is put in.
Widget Highlight(float radius) {
    // The negative inset puts the ring 10 units outside its card, which is why Choice adds 10 to
    // the corner radius.
    return Ring(theme::kGold, 14).Radius(radius).Fill(-10).With(Icon("check", 64).At(Anchor::TopRight, 14, 14));
}

/// A card that the screen scales, inside a button that squashes.
Widget Choice(std::string name, Vec2 size, const Widget& card, std::vector<Ref<Object>>& highlights) {
    // The highlight goes into the card and not into the outer stack, because Spotlight scales the
    // highlight's parent. The outer stack keeps its full size, so the tap area does not shrink
    // with an unchosen card.
    return Stack(card.Size(size.x, size.y).With(Highlight(theme::kRadius + 10).Into(highlights)))
        .Size(size.x, size.y)
        .Name(std::move(name));
}

Widget GenderCard(int gender, const char* name, Color color, std::vector<Ref<Object>>& highlights) {
    const Sprite portrait = AssetManager::GetEquipmentAsset(kFirstSkin[gender]).Icon();
    return Choice(name, {380, 420}, Card(Icon(portrait, 280), Caption(name, theme::kTextLarge)).Gap(4).Tint(color),
                  highlights);
}

Widget StarterCard(const Starter& starter, std::vector<Ref<Object>>& highlights) {
    const MonsterAsset& species = AssetManager::GetMonsterAsset(starter.species);
    const std::string element = DataManager::GetTypeName(starter.element);
    const Widget card = Card(Icon(species.Icon(0), 230), Caption(species.name).Wide().Height(56),
                             Amount(AssetManager::GetGenerationAsset(starter.element).icon, element));
    return Choice(element, {296, 420}, card.Gap(2).Pad(12).Tint(theme::kElements[starter.element]), highlights);
}

}  // namespace

Widget CustomizeScreen::Layout() {
    // These halves lie over the avatars on the stage and call the same handlers as the two gender
    // cards. ShowStep turns them off after the gender step.
    const Widget avatars = Row(Widget("LeftAvatar").Grow().OnClick(this, &CustomizeScreen::OnClick_Male),
                               Widget("RightAvatar").Grow().OnClick(this, &CustomizeScreen::OnClick_Female));
    // The panels share one place and ShowStep shows the one at the step's index, so the list must
    // follow the Step enum.
    const Widget choices = Stack(GenderPanel().Fill().Into(panels), LookPanel().Fill().Into(panels),
                                 MonsterPanel().Fill().Into(panels), NamePanel().Fill().Into(panels));
    // Next and Play have the same width and never show together: Next goes away on the name step,
    // the one step where Play can appear.
    const Widget buttons =
        Row(Button("Back", theme::kInfo).Width(300).OnClick(this, &CustomizeScreen::OnClick_Back).Into(backBtn),
            Button("Next").Width(520).OnClick(this, &CustomizeScreen::OnClick_Next).Into(nextBtn),
            Button("play", "Play").Width(520).OnClick(this, &CustomizeScreen::OnClick_Play).Into(playBtn));

    // The closing caption is a sibling of the main panel, so it can still show after OnClick_Play
    // has hidden that panel.
    return Layer(Column(Header(), Stack(avatars.Fill().Into(genderTapAreas)).Grow(),
                        Panel(choices.Wide().Height(kChoicesHeight)).Wide(), buttons.Height(theme::kButtonHeight))
                     .Pad(theme::kMargin, 56)
                     .Fill()
                     .Into(mainPanel),
                 LetsGoPanel());
}

Widget CustomizeScreen::Header() {
    const auto dot = [this](int) {
        // The gold disc, 34 across against 28, covers the pale one when its step is current. The
        // list holds the gold disc alone, so the pale one stays visible for the other steps.
        return Disc(kWhite.WithAlpha(0.45f), kStepDot).With(Disc(theme::kGold, kStepDot + 6).Into(steps));
    };
    return Column(Ribbon("", theme::kOrange).Width(800).Into(title), Pill(Each(kStepCount, dot)).Gap(22).Pad(24, 14));
}

Widget CustomizeScreen::GenderPanel() {
    // Male comes first, as the gender's number is the index that Spotlight lights.
    return Row(GenderCard(kMale, "Boy", theme::kInfo, genderSelections).OnClick(this, &CustomizeScreen::OnClick_Male),
               GenderCard(kFemale, "Girl", theme::kPink, genderSelections)
                   .OnClick(this, &CustomizeScreen::OnClick_Female))
        .Gap(48);
}

Widget CustomizeScreen::LookPanel() {
    const auto look = [this](int i) {
        // The icon starts without a picture, since it depends on gender and colour; RefreshLooks
        // supplies it.
        const Widget card = Card(Icon({}, 230).Into(playerIcons)).Pad(12).Tint(theme::Pale(theme::kTeal, 0.4f));
        // The index is captured by value, because the click comes long after this call has
        // returned.
        return Choice(fmt::format("Look{}", i), {270, 280}, card, playerSelections).OnClick([this, i] {
            OnClick_SelectPlayer(i);
        });
    };
    const auto color = [this](int i) {
        return Disc(kSkinColors[i], theme::kTap)
            .With(Ring(theme::kInk, theme::kOutline).Radius(theme::kTap).Fill())
            .With(Highlight(theme::kTap).Into(colorSelections))
            .Name(fmt::format("Color{}", i))
            .OnClick([this, i] { OnSelect_Color(i); });
    };
    // The number of colour dots follows kSkinColors, so a colour added there gets its dot without
    // a change here.
    return Column(Row(Each(kLooksPerGender, look)).Gap(40), Row(Each(std::ssize(kSkinColors), color)).Gap(44)).Gap(44);
}

Widget CustomizeScreen::MonsterPanel() {
    constexpr float kBesideStage = 420;  // Above the panel.
    const auto starter = [this](int i) {
        return StarterCard(kStarters[i], monsterSelections).OnClick([this, i] {
            // Passes the species id, not the index; OnSelect_Monster finds the card from it.
            OnSelect_Monster(kStarters[i].species);
        });
    };
    return Row(Each(kStarterCount, starter))
        .Gap(16)
        .Add<ChooseMonsterPanel>()
        .Into(monsterChoosePanel)
        .Do([this](Object& row) {
            // Needs monsterChoosePanel to be set already. The buttons are gathered in the order of
            // kStarters, so that Step clicks the card that belongs to its index.
            for (Object* card : row.Children()) monsterChoosePanel->buttons.emplace_back(card->Get<ui::Button>());
        })
        .With(IconButton("back").Name("Left").At(Anchor::TopLeft, -24, kBesideStage / 2).OnClick([this] {
            // An arrow ends up clicking a card, so it has the same effect as a tap on that card.
            monsterChoosePanel->OnCLick_ChooseTheLeft();
        }))
        .With(IconButton("next").Name("Right").At(Anchor::TopRight, 24, kBesideStage / 2).OnClick([this] {
            monsterChoosePanel->OnCLick_ChooseTheRight();
        }));
}

Widget CustomizeScreen::NamePanel() {
    const Widget field = TextField("Your name", kLongestName).Name("Name").Into(nameInput).Do([this](Object&) {
        // Each edit passes through OnNameChanged, which shows Play once there is a name and hides
        // it again when the field is emptied.
        nameInput->onValueChanged.Connect(this, &CustomizeScreen::OnNameChanged);
    });
    return Column(Label("Every trail needs a hero!", theme::kTextLarge),
                  Row(field.Wide(), IconButton("random_name", theme::kAd, 140)
                                        .Name("RandomName")
                                        .OnClick(this, &CustomizeScreen::OnClick_RandomName))
                      .Width(860),
                  Note("Tap the name to change it, or roll the dice.").FontSize(theme::kTextBadge))
        .Gap(40);
}

Widget CustomizeScreen::LetsGoPanel() {
    // Over the path between the player and the first trainer, who waits up the path near the top of the screen.
    constexpr float kOverThePath = 300;
    // This stack must stay the first child of the layer: OnClick_Play hides it as Child(0), and
    // its timer shows it 4 seconds later.
    return Layer(Stack(Rays(760), Caption("Let's go!", theme::kTextHuge).Tint(theme::kGold).Pulse(), Sparkles())
                     .Size(640, 300)
                     .At(Anchor::Center, 0, kOverThePath)
                     .PopIn())
        .Hidden()
        .Into(letGoPanel);
}

}  // namespace wt
