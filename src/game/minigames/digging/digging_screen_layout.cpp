/*
 * Builds the widgets of the digging screen and of its energy popup. Layout ties texts and objects
 * to the screen's fields through Into, and the screen's other methods later fill, show and hide
 * them through those fields. Clicks go straight to member functions, so the code here decides what
 * exists and how it is wired rather than what happens in play.
 */
#include "engine/ui/ui.h"
#include "game/minigames/digging/digging_screen_new_verson.h"
#include "game/minigames/digging/energy.h"
#include "game/services/store/store.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"
#include "game/world/speech/hud_fade.h"

namespace wt {

using namespace kit;

namespace {

Widget EnergyOffer(int energy, int bolts, const Widget& button) {
    const Widget pile = Stack(Each(bolts, [bolts](int i) {
                            // Spreads the icons evenly about the centre, 40 apart: one bolt sits
                            // at 0, two at -20 and 20, and three at -40, 0 and 40.
                            return Icon("energy", 130).At(Anchor::Center, (i - (bolts - 1) / 2.0f) * 40);
                        })).Size(210, 140);
    return Card(Row(pile, Label(fmt::format("+{}", energy), theme::kTextLarge).Wide(), button.Width(320)).Gap(8).Wide())
        .Wide();
}

Widget WayOut(Sprite icon, const std::string& text, Color color) {
    constexpr float kSide = 220;
    // A round button: its word keeps within its breadth, shrinking where it is long.
    return ButtonOf(color, Icon(std::move(icon), kSide * 0.72f).At(Anchor::Center, 0, kSide * 0.085f),
                    Caption(text, kSide * 0.235f).Size(kSide - 36, 64).At(Anchor::Bottom, 0, -16))
        .Name(text)
        .Size(kSide)
        .Radius(kSide / 2)
        .PopIn()
        .Hidden();
}

}  // namespace

Widget BuyingEnergyPopup::Layout() {
    // Each paid offer passes its own handler as a member pointer. The amounts 200 and 2000 are
    // written out by hand below, so a change to what a product grants needs the same change there.
    const auto pack = [this](ShopProductNames product, const char* name, void (BuyingEnergyPopup::*buy)()) {
        return Button(Store::PriceText(product)).Name(name).OnClick(this, buy);
    };
    const Action close = [this] {
        AudioManager::Instance()->PlaySoundBtnClose();
        ClosePopup();
    };
    return Dialog({.title = "Energy", .color = theme::kOrange, .onClose = close},
                  Paragraph("Each block takes one energy.\nOne comes back every 15 minutes."),
                  EnergyOffer(kAdEnergy, 1, AdButton("Free").OnClick(this, &BuyingEnergyPopup::WatchAdsToUnlock)),
                  EnergyOffer(200, 2, pack(ShopProductNames::Energy200, "Buy200", &BuyingEnergyPopup::Buy200)),
                  EnergyOffer(2000, 3, pack(ShopProductNames::Energy2000, "Buy2000", &BuyingEnergyPopup::Buy2000)));
}

Widget DiggingScreenNewVerson::ChestPopup() {
    // The zero is a placeholder until ShowChestClaim writes the amount through the bound field.
    const auto share = [](Sprite icon, Ref<ui::Text>& amount) {
        return Card(Icon(std::move(icon), 120), Label("0", theme::kTextLarge).Into(amount)).Gap(4).Width(230);
    };
    return Dialog({.title = "Treasure!", .color = theme::kOrange, .onClose = [this] { OnClick_CloseChestPopup(); }},
                  Stack(Rays(520), Icon("chest", 340).Pulse(), Sparkles()).Size(400),
                  Row(share("coin", goldText), share("diamond", diamondText), share("food", appleText)),
                  Row(AdButton("x2").OnClick(this, &DiggingScreenNewVerson::OnClick_x2Reward),
                      Button("Open").OnClick(this, &DiggingScreenNewVerson::OnClick_Open)))
        .Name("ChestPopup");
}

Widget DiggingScreenNewVerson::Layout() {
    // The manager has to be added first, because the clock's caption is bound to its timeTxt a few
    // lines down.
    auto& energy = Owner().Add<EnergyManager>();
    const Widget energyLine =
        Pill(Icon("energy", 84), Caption("", theme::kTextLarge).Size(230, 70).Into(energyText),
             Row(Icon("clock", 56), Caption("15:00").Width(130).Into(energy.timeTxt)).Gap(8).Into(timer),
             Chip("FULL", theme::kGo).Into(full), Icon("plus", 76))
            .Name("Energy")
            .OnClick([this] {
                AudioManager::Instance()->PlaySoundBtnClick();
                // The field is read at the click, not now, so it does not matter that energyPopup
                // is bound further down in this method.
                energyPopup->SetActive(true);
            });
    // The pit's signs keep out from under the bars, where the scene would show them through the glass.
    return Layer(Column(CurrencyBar(false), energyLine).At(Anchor::Top, 0, -theme::kMargin - 16).Add<HudBar>(),
                 Pill(Caption("").Name("Advice").Into(hint)).Pad(36, 16).At(Anchor::Bottom, 0, 56).Add<HudBar>(),
                 Column(WayOut("action_enter", "Next pit", theme::kGo)
                            .OnClick(this, &DiggingScreenNewVerson::OnClick_NextMap)
                            .Into(nextMapButton),
                        WayOut("action_exit", "Exit", theme::kInfo)
                            .OnClick(this, &DiggingScreenNewVerson::OnnClick_Exit)
                            .Into(exitButton))
                     .Gap(40)
                     .At(Anchor::BottomRight, -64, 240),
                 Make<BuyingEnergyPopup>().Hidden().Into(energyPopup), ChestPopup().Hidden().Into(popUpClaimChest));
}

}  // namespace wt
