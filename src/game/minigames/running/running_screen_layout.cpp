/*
 * Builds the widgets of the running screen and binds them to the members that the screen's methods
 * drive.
 */
#include "engine/ui/ui.h"
#include "game/minigames/running/running_screen.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

Widget RunningScreen::Layout() {
    // The touch field is added beside the input on one object that fills the screen, so a drag may
    // start anywhere on it.
    const auto steer = [](Object& field) { field.Add<RunningInput>().fixedTouchField = field.Add<FixedTouchField>(); };
    return Layer(
        Widget("Steering").Fill().Do(steer).Into(runningInput),
        Row(Icon("action_running", 110), Bar(theme::kGold).Wide().Into(progress), Icon("action_race", 110))
            .Width(900)
            .At(Anchor::Top, 0, -60),
        Column(Row(Icon("back", 110), Icon("hand", 150).Bob(), Icon("next", 110)),
               Pill(Caption("Drag sideways to dodge!", theme::kTextLarge)))
            .At(Anchor::Bottom, 0, 150)
            .Into(hint),
        Caption("", 300).Name("Countdown").At(Anchor::Center, 0, 380).Into(textCountdown).Alpha(0).Into(groupCountdown),
        Plate(kWhite, 0).Name("Flash").Fill().Hidden().Into(imageFlash));
}

}  // namespace wt
