/*
 * Runs the rating panel: it slides in, takes a star choice, and leads to either a feedback form or
 * the store review. Review details are requested at start, so that a top rating can launch the
 * review at once; if they are not there, they are requested again, and a failure opens the store
 * page. RateLauncher builds one panel and reuses it, so ShowPopup has to undo whatever the last
 * visit changed.
 */
#include "game/services/rating/rate_manager.h"

#include "engine/ui/ui.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/services/services.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/widget.h"
#include "vendors/vendors.h"

namespace wt {

void RateManager::Start() {
    RequestReview(/*launchAfter=*/false);
}

void RateManager::ShowPopup() {
    objSubmitGray->SetActive(true);
    objSubmitGreen->SetActive(false);
    for (const Ref<Object>& star : starsOn) star->SetActive(false);
    // Stopped before the star row is put back, or a running tween could move the row up again.
    feedback_.Kill();
    feedbackObj->SetActive(false);
    titleObject->SetActive(true);
    // The home position is known only after the feedback form has been opened once; before that
    // the row has not moved.
    if (starRowHome_) starRow->SetLocalPosition(*starRowHome_);
    comment_->SetText("");
    showFB_ = false;

    SetActive(true);
    canvasGroup->alpha = 0;
    container->SetAnchoredPosition({0, -panelHeight});
    // The panel counts as open only when the slide is done, so backdrop and submit taps on the way
    // in are ignored.
    Slide(0, 1).OnComplete([this] { isOpen_ = true; });
    if (reportsEvents) Analytics::LogEvent("Game_rate_display");
}

void RateManager::HidePopup() {
    isOpen_ = false;
    // The panel is switched off only after it has slid out, and the interstitial is asked for
    // after that.
    Slide(-panelHeight, 0).OnComplete([this] {
        SetActive(false);
        if (reportsEvents) Analytics::LogEvent("Game_rate_close");
        AdsController::Instance()->ShowInter({}, "rate");
    });
}

Tween RateManager::Slide(float toY, float toAlpha) {
    // One tween serves both directions, so the old one must stop before the new one moves the same
    // panel. It is returned for the caller to attach its own completion step.
    slide_.Kill();
    // On real time, as popups are: a popup opened as the panel slides away stops the world, and a panel frozen on
    // its way out would go on swallowing every tap.
    slide_ = Tweens::Sequence(this)
                 .Append(Tweens::Fade(canvasGroup, toAlpha, effectTime))
                 .Join(Tweens::MoveAnchored(container, Tweens::Axis::Y, toY, effectTime).Ease(Ease::Linear))
                 .Unscaled();
    return slide_;
}

void RateManager::OnClick_Backdrop() {
    if (!isOpen_) return;
    AudioManager::Instance()->PlaySoundBtnClose();
    HidePopup();
}

void RateManager::OnStarClick(int index) {
    AudioManager::Instance()->PlaySoundStar();
    rating_ = index + 1;
    objSubmitGray->SetActive(false);
    objSubmitGreen->SetActive(true);
    for (int i = 0; i < std::ssize(starsOn); ++i) starsOn[i]->SetActive(i <= index);
    // Only the last star leads to the store: with five stars, index 4 gives 5 and asks for a
    // review, while index 2 gives 3 and opens the feedback form.
    rating_ == std::ssize(starsOn) ? RateAndReview() : ShowFeedback();
}

void RateManager::ShowFeedback() {
    // Runs once per showing. A second low choice changes just the rating and the lit stars;
    // running on would record the already raised row as its home.
    if (std::exchange(showFB_, true)) return;
    starRowHome_ = starRow->LocalPosition();
    feedbackObj->SetLocalScale(0);
    feedbackObj->SetActive(true);
    titleObject->SetActive(false);
    feedback_.Kill();
    feedback_ = Tweens::Sequence(this)
                    .Append(Tweens::Move(starRow, topPoint->Position(), effectTime).Ease(Ease::Linear))
                    .Join(Tweens::Scale(feedbackObj, 1, effectTime).Ease(Ease::Linear))
                    .Unscaled();
}

void RateManager::OnClick_Submit() {
    if (!isOpen_) return;
    AudioManager::Instance()->PlayPositiveAudio();
    Analytics::LogEvent("Game_rate_feedback", {{"Stars", rating_}, {"Text", comment_->GetText()}});
    if (GuiManager::Instance()) GuiManager::Instance()->ShowNotifyText("Thank you for your feedback!");
    HidePopup();
}

void RateManager::RateAndReview() {
    // The review and the slide out run side by side; the panel does not wait for the host.
    hasReviewInfo_ ? LaunchReview() : RequestReview(/*launchAfter=*/true);
    HidePopup();
}

// The review flow runs on callbacks: a routine would be cancelled as soon as the panel has slid out.
void RateManager::RequestReview(bool launchAfter) {
    Vendors::Get().host->RequestReview([self = Ref(this), launchAfter](bool succeeded) {
        if (!self) return;
        self->hasReviewInfo_ = succeeded;
        // The early request at start fails silently, as nobody has rated yet. After a rating, a
        // failure falls back to the store page.
        if (launchAfter) succeeded ? self->LaunchReview() : DirectlyOpen();
    });
}

void RateManager::LaunchReview() {
    // The details serve one launch, so a later top rating has to request them anew.
    hasReviewInfo_ = false;
    Vendors::Get().host->LaunchReview([](bool succeeded) {
        if (!succeeded) DirectlyOpen();
    });
}

void RateManager::DirectlyOpen() {
    const Settings& settings = Vendors::Get().settings;
    // The two settings are joined as they are, so storePage must end right where the id begins.
    OpenUrl(settings.storePage + settings.applicationId);
}

void RateLauncher::CallRatePopup() {
    // Later calls reuse the panel. It goes under canvasTrans if that is set, otherwise under the
    // GUI manager's frame, and the manager must then exist.
    if (!panel_) {
        panel_ = kit::Make<RateManager>()
                     .BuildIn(canvasTrans ? canvasTrans : GuiManager::Instance()->frame)
                     .Get<RateManager>();
    }
    panel_->ShowPopup();
}

}  // namespace wt
