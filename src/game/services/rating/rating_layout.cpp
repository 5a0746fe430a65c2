/*
 * Builds the widget trees of the two rating panels, which share one row of stars. Each tree hands
 * its parts to the panel's fields through `Into`, and its taps go to the panel's own handlers. The
 * code that later moves, lights or hides a part works through those fields, so a part left out
 * here leaves its field unset.
 */
#include "engine/ui/ui.h"
#include "game/services/rating/button_scale.h"
#include "game/services/rating/rate_manager.h"
#include "game/services/rating/rate_popup.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr int kStarCount = 5;
constexpr float kStarSide = 140;

/// Buttons "Star1" to "Star5", each an empty star under a lit one.
Widget Stars(std::vector<Ref<Object>>& lit, std::function<void(int)> onTap) {
    // The inner lambda copies `onTap` and `index`, because the tap comes after `Stars` has
    // returned and its parameters are gone. The name counts from one but the index from zero:
    // "Star1" calls `onTap(0)`.
    const auto star = [&](int index) {
        return Stack(Icon("star_empty", kStarSide), Icon("star", kStarSide).At(Anchor::Center).Into(lit))
            .Name(fmt::format("Star{}", index + 1))
            .Size(kStarSide)
            .OnClick([=] { onTap(index); })
            .Add<ButtonScale>();
    };
    return Row(Each(kStarCount, star)).Gap(16);
}

}  // namespace

Widget RatePopup::Layout() {
    return Popup(*this, {.title = "Having fun?", .color = theme::kPink},
                 Stack(Glow(420, theme::kGold), Icon("heart", 240).Pulse(), Sparkles()).Size(380, 260),
                 Paragraph("How many stars would you give your adventure?"),
                 Stars(stars, [this](int index) { OnClickStar(index); }),
                 Row(Button("Later", theme::kInfo).Wide().OnClick(this, &RatePopup::OnClick_Later),
                     Button("Rate").Wide().OnClick(this, &RatePopup::OnClick_Rate))
                     .Wide());
}

Widget RateManager::Layout() {
    const auto dismiss = [this] { OnClick_Backdrop(); };
    const Widget title = Column(Icon("heart", 190).Pulse(), Label("Tell us how we are doing", theme::kTextLarge));
    // Two buttons share one place. The muted one cannot be pressed and has no handler; only the
    // other leads to `OnClick_Submit`.
    const Widget submit = Stack(Button("Send", theme::kMuted)
                                    .Name("SendOff")
                                    .Do([](Object& button) { button.GetOrAdd<ui::Button>().interactable = false; })
                                    .Into(objSubmitGray),
                                Button("Send").OnClick(this, &RateManager::OnClick_Submit).Into(objSubmitGreen))
                              .Size(theme::kButtonWidth, theme::kButtonHeight);
    // The margin taken off the height is the one the sheet is raised by below, so the two add up
    // to `panelHeight`.
    const Widget sheet =
        Panel(title.At(Anchor::Top, 0, -70).Into(titleObject),
              Widget("TopPoint").Size(kStarSide).At(Anchor::Top, 0, -90).Into(topPoint),
              Stars(starsOn, [this](int index) { OnStarClick(index); }).At(Anchor::Center, 0, -50).Into(starRow),
              FeedbackCard().At(Anchor::Center, 0, 10).Into(feedbackObj), submit.At(Anchor::Bottom, 0, 64),
              CornerClose(dismiss))
            .Size(theme::kWidth - 2 * theme::kMargin, panelHeight - theme::kMargin)
            .Blocks();
    // The sheet comes after the tap area and so lies over it. The whole layer starts hidden and at
    // zero alpha.
    return Layer(Dim(), TapArea(dismiss).Name("Backdrop"),
                 Layer(sheet.At(Anchor::Bottom, 0, theme::kMargin)).Name("Container").Into(container))
        .Alpha(0)
        .WaitsUnderTaps()
        .Into(canvasGroup)
        .Hidden();
}

Widget RateManager::FeedbackCard() {
    constexpr int kLongestComment = 40;
    return Well(Label("What could be better?", theme::kTextLarge),
                TextField("Write a few words", kLongestComment).Wide().Into(comment_))
        .Name("Feedback")
        .Width(theme::kPopupWidth);
}

}  // namespace wt
