#include "game/services/presenters/ad_card.h"

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kCountdownSeconds = 3;

struct Tip {
    const char* icon;
    const char* title;
    const char* text;
};

constexpr Tip kTips[] = {
    {"element_water", "Know your elements", "Water beats Fire, Fire beats Grass, and Grass beats Water."},
    {"food", "An apple a day", "Pick up the apples you pass. Feeding is how monsters level up."},
    {"ball_gold", "Save the best ball", "Golden balls catch best. Keep one for the day you meet a legend."},
    {"stage_2", "All grown up", "Every monster has three stages. Keep feeding it, and watch it evolve."},
    {"menu_daily", "Come back tomorrow", "A new daily reward waits for you each day you play."},
    {"ticket_ad", "In a hurry?", "An ad ticket claims any ad reward at once, with no waiting."},
    {"town_map", "Lost your way?", "The map in your bag shows the whole city, and where you stand."},
    {"menu_achievement", "Worth a look", "Achievements pay for things you do anyway. Remember to claim them."},
    {"egg_leaf_epic", "Something stirs", "Eggs hatch in your bag while you play. Look in on them now and then."},
    {"rod", "Off the beaten path", "Every city has places to fish, dig and race, and each one pays."},
};

}  // namespace

Widget AdCard::Layout(int tip, bool rewarded, std::function<void(bool)> answer) {
    // The remainder wraps the counter: with ten tips, 10 shows the first again and 13 the fourth.
    const Tip& shown = kTips[tip % std::size(kTips)];
    // The time is read at the tap, not when the card is built: closing after 2 seconds answers
    // false, after the full 3 true. It serves the close button, which is there from the start, and
    // the continue button.
    const auto close = [this, answer = std::move(answer)] { answer(secondsShown_ >= kCountdownSeconds); };
    // The "3" only fills the text until the first Update, which works it out from
    // kCountdownSeconds.
    const Widget countdown = Column(Row(Caption(rewarded ? "Reward in" : "Back to the game in", theme::kTextLarge),
                                        Title("3").Width(60).Into(secondsText_)),
                                    Bar(theme::kGold).Width(640).Into(meter_));
    const Widget done = Button(rewarded ? "gift" : "play", rewarded ? "Claim reward" : "Continue").Name("Continue");
    // A tall screen's spare room lies evenly between the parts and under them, not as two wide bands.
    return Layer(
        Wallpaper(theme::kAd),
        Column(Row(Pill(Icon("ad", 64), Caption("Ad break")), Spacer(), CloseButton().OnClick(close)).Wide(), Spacer(),
               Stack(Rays(900), Icon(shown.icon, 460).Bob(), Sparkles()).Size(700, 640), Spacer(),
               Window({.title = shown.title, .color = theme::kOrange}, Paragraph(shown.text, theme::kTextLarge)),
               Spacer(),
               Stack(countdown.Into(countdown_), done.Width(640).OnClick(close).PopIn().Hidden().Into(continue_))
                   .Size(theme::kPopupWidth, 260),
               Spacer())
            .Fill(theme::kMargin));
}

void AdCard::Update() {
    // Real time keeps the countdown going while game time is stopped. The cap makes the sum end at
    // exactly kCountdownSeconds, so the time left ends at exactly 0 and never goes below.
    secondsShown_ = std::min(secondsShown_ + Time::RealDelta(), kCountdownSeconds);
    const float secondsLeft = kCountdownSeconds - secondsShown_;
    // Rounding up shows "1" until the time is really over: after 1.2 seconds, 1.8 are left and the
    // text says 2, with the meter at 0.4.
    secondsText_->SetText(fmt::format("{:.0f}", std::ceil(secondsLeft)));
    meter_->SetValue(secondsShown_ / kCountdownSeconds);
    // The two conditions are opposites, so just one of the stacked parts shows at a time.
    countdown_->SetActive(secondsLeft > 0);
    continue_->SetActive(secondsLeft <= 0);
}

}  // namespace wt
