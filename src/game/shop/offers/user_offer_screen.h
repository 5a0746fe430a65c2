#pragma once

#include <span>
#include <vector>

#include "game/core/data/records/rewards/user_offer.h"
#include "game/shop/offers/user_offer_popup.h"

namespace wt {

/// Holds every offer, and decides which is shown when. None of its state is saved.
class UserOfferScreen : public Component {
public:
    /// By `OfferID`; some are empty.
    std::vector<Ref<UserOfferPopup>> userOfferPopups;
    /// The slides of the carousel.
    std::vector<Ref<UserOfferPopup>> userOfferPopupsSecondVersion;
    float stepVal = 770;  ///< From one slide to the next.
    Ref<Object> blackPanel;
    Ref<ui::Rect> root;  ///< Carries the slides, and follows the finger.
    bool isShowingAll = false;
    int currentOfferID = 0;  ///< The slide in the middle.

    int openOfferID = 0;     ///< Where in the player's sequence the next scan starts.
    int openOfferCount = 0;  ///< Above 0, the next open-offer scan is skipped, so that offers never chain on and on.

    kit::Widget Layout();

    /// The carousel when the game starts; otherwise the next offer of the sequence.
    void ShowOpenOffer(bool isStartGame, UserType userType);
    /// Whether offers are shown yet: not before the story has come to them, nor during the catch lesson.
    static bool IsOpen();
    /// The next offer of the sequence, at most once per cool-down.
    void ShowReoffer(UserType userType);
    /// The offer of a story checkpoint. An unknown id shows nothing.
    void ShowScreen(int id);
    /// These two do nothing while another offer is up.
    void ShowRemoveAdsOffer();
    void ShowBallOffer();

    void ShowAllUserOffer();
    void OnClick_CloseAllUserOfferScreen();
    void HideScreen();
    void FromRightToLeft();
    void FromLeftToRight();
    /// Whether the finger is moving the carousel, so that lifting it off a button is no tap.
    bool IsBeingSwiped() const;

private:
    enum class Scan { Open, Again };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool CanShow(int id) const;
    void ShowIfFree(int id);
    bool IsDue(int code, Scan scan) const;
    void ShowNext(std::span<const int> sequence, Scan scan);

    void DetectSwipe();
    void CheckSwipeDirection(Vec2 travel);
    void Center(int slide);
    void LightPageDot();

    std::vector<Ref<UserOfferPopup>> slides_;  // Those that are for sale.
    std::vector<Ref<ui::Box>> pageDots_;
    Vec2 startTouchPosition{0};
    Vec2 initialRootPosition{0};
    bool isSwiping = false;
    bool isTweening = false;
};

}  // namespace wt
