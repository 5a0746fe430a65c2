#pragma once

#include <optional>
#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

/// The sliding rating panel: five stars start the platform's review, fewer open a feedback card.
class RateManager : public Component {
public:
    float effectTime = 0.2f;
    float panelHeight = 852;
    bool reportsEvents = false;  ///< Whether showing and hiding are reported to the analytics.

    std::vector<Ref<Object>> starsOn;
    Ref<Object> starRow;
    Ref<Object> feedbackObj;
    Ref<Object> titleObject;
    Ref<Object> topPoint;  ///< Where the stars go when the feedback card opens.
    Ref<Object> objSubmitGray, objSubmitGreen;
    Ref<ui::Rect> container;
    Ref<ui::Group> canvasGroup;

    kit::Widget Layout();

    void ShowPopup();
    /// Slides out, then asks for an interstitial.
    void HidePopup();
    void OnStarClick(int index);
    void ShowFeedback();
    void RateAndReview();
    /// Opens the store's web page of the game.
    static void DirectlyOpen();

private:
    void Start() override;

    kit::Widget FeedbackCard();
    void OnClick_Backdrop();
    void OnClick_Submit();
    Tween Slide(float toY, float toAlpha);
    void RequestReview(bool launchAfter);
    void LaunchReview();

    Tween slide_;
    Tween feedback_;
    std::optional<Vec3> starRowHome_;
    Ref<ui::TextInput> comment_;
    int rating_ = 0;
    bool isOpen_ = false;  ///< Fully slid in.
    bool showFB_ = false;
    bool hasReviewInfo_ = false;
};

/// Makes a rating panel on demand.
class RateLauncher : public Component {
public:
    Ref<Object> canvasTrans;  ///< Where the panel goes; the screen manager's frame unless set.

    void CallRatePopup();

private:
    Ref<RateManager> panel_;
};

}  // namespace wt
