/*
 * Describes three landmark cards and shows one of them for a time. Layout fills the panel fields
 * as it is built, so that must happen before Show, which clears all cards and then uses two timers
 * in turn.
 */
#include "game/ui/overlays/intro_panel.h"

#include "game/core/time/timer.h"
#include "game/ui/kit/kit.h"
#include "game/ui/transitions/sequencers.h"

namespace wt {

using namespace kit;

namespace {

// PopIn plays each time the card is switched on, so Show gets the spring just by activating it.
Widget IntroCard(Sprite icon, const char* title, const char* text, Color color) {
    return Column(Make<SpashAnim>(Icon(std::move(icon), 260)).Size(300), Space(30),
                  Window({.title = title, .color = color}, Paragraph(text, 44)))
        .Name(title)
        .At(Anchor::Bottom, 0, 140)
        .PopIn()
        .Hidden();
}

}  // namespace

Widget IntroPanel::Layout() {
    return Layer(IntroCard("crown", "Legend", "A legendary monster sleeps beyond this gate. Find its ticket to enter!",
                           theme::kAd)
                     .Into(legendPanel),
                 IntroCard("shield", "Gym", "Beat the gym leader to earn this city's badge!", theme::kInfo)
                     .Into(gymPanel),
                 IntroCard("menu_pvp", "PvP Hall", "Battle other trainers and climb the ranks!", theme::kDanger)
                     .Into(pvpPanel))
        .Hidden();
}

void IntroPanel::Show(int mode, float delay, float show) {
    SetActive(true);
    StopAllRoutines();
    const std::array cards = {legendPanel, gymPanel, pvpPanel};
    for (const auto& card : cards) card->SetActive(false);
    // The second timer starts inside the first: delay 1 and show 3 hide the panel after 4 seconds.
    // An unknown `mode` shows no card.
    Timer::Schedule(this, delay, [=, this] {
        if (mode >= 0 && mode < std::ssize(cards)) cards[mode]->SetActive(true);
        Timer::Schedule(this, show, [this] { SetActive(false); });
    });
}

}  // namespace wt
