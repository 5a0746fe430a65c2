/*
 * Builds the widget trees of the coming-soon popup and the debug popup. Each ties its buttons to
 * handlers of its own class; the first also keeps its title and paragraph in fields, so that their
 * wording can change later.
 */
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/cheat_popup.h"
#include "game/ui/popups/coming_soon_popup.h"

namespace wt {

using namespace kit;

// Uses the same constants that `OnPreShow` puts back, so the first showing and later ones read
// alike. The title is made by `Popup` itself, so it is fetched by its name, "Title".
Widget ComingSoonPopup::Layout() {
    return Popup(*this, {.title = kTitle, .color = theme::kOrange, .onClose = [this] { OnClick_Close(); }},
                 Stack(Rays(520), Icon("action_coming_soon", 260).Bob(), Sparkles()).Size(420, 320),
                 Paragraph(kText, 44).Into(textComingSoon),
                 Button("heart", "Follow us", theme::kInfo).OnClick(this, &ComingSoonPopup::OnClick_Fanpage))
        .Into(title_, "Title");
}

Widget CheatPopup::Layout() {
    // Sets no size, since the grid gives its cells one.
    const auto gift = [this](const char* icon, const char* text, void (CheatPopup::*handler)()) {
        return Button(icon, text, theme::kGold).OnClick(this, handler);
    };
    const auto city = [this](const char* text, void (CheatPopup::*handler)()) {
        return Button(text, theme::kInfo).OnClick(this, handler).Wide();
    };
    // Closing goes through `OnButtonClick_Close`, which plays the click sound and not the close
    // sound of `Dismiss`.
    return Popup(
        *this, {.title = "Debug", .color = theme::kNight, .onClose = [this] { OnButtonClick_Close(); }},
        Grid(2, {theme::kButtonWidth, theme::kButtonHeight}, gift("coin", "Coins", &CheatPopup::OnButtonClick_AddGold),
             gift("food", "Food", &CheatPopup::OnButtonClick_AddFoods),
             gift("diamond", "Diamonds", &CheatPopup::OnButtonClick_AddDiamonds),
             gift("menu_tower", "Tickets", &CheatPopup::OnButtonClick_AddRandomEggSharp)),
        Divider(),
        Row(city("City 1", &CheatPopup::OnButtonClick_MoveToCity1),
            city("City 2", &CheatPopup::OnButtonClick_MoveToCity2),
            city("City 3", &CheatPopup::OnButtonClick_MoveToCity3))
            .Wide());
}

}  // namespace wt
