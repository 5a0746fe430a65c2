/*
 * Decides which offer comes up and runs the carousel. Offers chosen elsewhere arrive through a
 * signal connected in Awake, the start of the game opens the carousel, and other requests scan the
 * player's sequence from openOfferID for the first offer that is due. Opening the carousel
 * rebuilds the list of slides for sale, and swiping, centring and page dots all index that list.
 * While it is open, Update turns a press, drag and release into a move by one slide.
 */
#include "game/shop/offers/user_offer_screen.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"
#include "game/ui/theme.h"

namespace wt {
namespace {

// A sequence is made of offer ids, and of two codes of its own.
constexpr int kStopCode = 2;  // Once the third checkpoint is passed, the sequence goes no further.
// The first number past the offer ids, so it cannot clash with one; OfferOf turns it into the id
// of the balls offer.
constexpr int kBallsCode = 12;
constexpr int kFreeOffers[] = {OfferID::Reindeer, OfferID::Fox,     OfferID::Supply,
                               OfferID::LuckyBox, OfferID::Starter, OfferID::RemoveAds};
// The stop code equals the id of Nothing, which has no popup. Until its checkpoint is passed it is
// therefore stepped over, and the maps and balls behind it can be reached.
constexpr int kIapOffers[] = {OfferID::Reindeer, OfferID::Fox,  OfferID::Supply, OfferID::Halloween, OfferID::Starter,
                              kStopCode,         OfferID::Map2, OfferID::Map3,   kBallsCode};
constexpr float kFreeCoolDownSeconds = 1200;
constexpr float kIapCoolDownSeconds = 1800;
constexpr int kBikeTutorialDone = 2;

constexpr float kSwipePixels = 50;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSideScale = 0.8f;
/// What of a side slide shows at the screen's edge, in units: enough to say there are more, too little to read.
constexpr float kPeekUnits = 74;

/// A side slide shows the edge of its panel, but not its ribbon, whose tail would peek in at the screen's edge as a
/// stray shape.
Tween ShowRibbon(UserOfferPopup& slide, bool shown, float seconds) {
    Object* ribbon = slide.Owner().FindDeep("Ribbon");
    // The group is added on first use. The tween is unscaled so that it also runs while game time
    // stands still.
    return Tweens::Fade(&ribbon->GetOrAdd<ui::Group>(), shown ? 1.0f : 0.0f, seconds).Unscaled();
}

std::span<const int> SequenceOf(UserType userType) {
    if (userType == UserType::UserFree) return kFreeOffers;
    return kIapOffers;
}

int OfferOf(int code) {
    return code == kBallsCode ? OfferID::Balls : code;
}

bool HasPassed(int checkpoint) {
    // Checkpoints share their numbers with the codes that wait for them, so Map2 waits for
    // checkpoint 3 and Supply for 5. A number outside the list throws.
    return DataManager::InstanceUserOffer().checkpointsPassed.at(checkpoint);
}

}  // namespace

void UserOfferScreen::Awake() {
    using Offer = FirebaseManager::Offer;
    FirebaseManager::Instance()->offerChosen.Connect(this, [this](const Offer& offer) {
        switch (offer.kind) {
            case Offer::Kind::Balls: return ShowBallOffer();
            case Offer::Kind::RemoveAds: return ShowRemoveAdsOffer();
            case Offer::Kind::Checkpoint: return ShowScreen(offer.id);
            case Offer::Kind::Again:
                ShowReoffer(offer.segment);
                ++openOfferID;
                return;
        }
    });
}

// The callback is static and would outlive the screen, along with whatever its action holds on to.
void UserOfferScreen::OnDestroy() {
    *UserOfferPopup::BuyBallCallback = nullptr;
}

bool UserOfferScreen::IsOpen() {
    return !DataManager::InstanceOtherDataRuntime().tutCatch && GameplayManager::IsOfferTutPoint();
}

void UserOfferScreen::ShowOpenOffer(bool isStartGame, UserType userType) {
    if (!IsOpen()) return;
    if (isStartGame) return ShowAllUserOffer();
    // Reads the count and clears it in one step. An offer shown by an open scan sets it to 1;
    // closing that offer leads here, turns 1 into 0 and shows nothing, and the request after that
    // scans again.
    if (std::exchange(openOfferCount, 0) > 0) return;
    ShowNext(SequenceOf(userType), Scan::Open);
}

void UserOfferScreen::ShowReoffer(UserType userType) {
    // A reference, so the assignment below starts the cool-down in the ads controller itself. It
    // starts before the scan, whether or not an offer is found.
    float& coolDown = AdsController::Instance()->timeShowReOffer;
    if (coolDown > 0) return;
    coolDown = userType == UserType::UserFree ? kFreeCoolDownSeconds : kIapCoolDownSeconds;
    ShowNext(SequenceOf(userType), Scan::Again);
}

bool UserOfferScreen::IsDue(int code, Scan scan) const {
    // Comes first, as it also turns down codes without a popup and packs already owned. The cases
    // below add conditions of their own: a passed checkpoint, or the dot of the shop for the lucky
    // box.
    if (!CanShow(OfferOf(code))) return false;
    switch (code) {
        case OfferID::Starter:
        case OfferID::Map2:
        case OfferID::Map3: return HasPassed(code);
        case OfferID::Supply: return scan == Scan::Open || HasPassed(code);
        case OfferID::LuckyBox: return GuiManager::Instance()->shopScreenIAP->HasDot();
        default: return true;
    }
}

void UserOfferScreen::ShowNext(std::span<const int> sequence, Scan scan) {
    const int length = static_cast<int>(sequence.size());
    // Entries that are not due move openOfferID on; the one shown leaves it in place. From 2 in
    // the paying sequence, with Supply not due and Halloween due, it stops at 3, and whoever asked
    // for the scan or closes the popup steps past it.
    for (; openOfferID < length; ++openOfferID) {
        const int code = sequence[openOfferID];
        // Has to come before IsDue, which would turn the code down and let the scan run on behind
        // it.
        if (code == kStopCode && HasPassed(kStopCode)) break;
        if (!IsDue(code, scan)) continue;

        // Decides whether closing the popup leads to the next offer: in an open scan for all but
        // remove-ads and balls, in a repeat scan just for the two Christmas rides.
        const bool asOpenOffer = scan == Scan::Open ? code != OfferID::RemoveAds && code != kBallsCode
                                                    : code == OfferID::Fox || code == OfferID::Reindeer;
        if (scan == Scan::Open || asOpenOffer) ++openOfferCount;
        userOfferPopups[OfferOf(code)]->Init(asOpenOffer);
        break;
    }
    if (openOfferID == length - 1) openOfferID = 0;
}

bool UserOfferScreen::CanShow(int id) const {
    // The order matters: the range guards the index, and the empty slot is ruled out before the
    // popup is asked anything.
    return id >= 0 && id < std::ssize(userOfferPopups) && userOfferPopups[id] && userOfferPopups[id]->IsForSale();
}

void UserOfferScreen::ShowScreen(int id) {
    SetActive(true);
    if (id == OfferID::Starter && DataManager::InstanceOtherDataRuntime().tutBike < kBikeTutorialDone) return;
    if (CanShow(id)) userOfferPopups[id]->Init(false);
}

void UserOfferScreen::ShowIfFree(int id) {
    const auto isUp = [](const Ref<UserOfferPopup>& popup) { return popup && popup->IsActive(); };
    // Slides are popups apart from the standalone ones, so both lists are searched. The slide list
    // keeps its entries after the carousel closes, hence the test for being active.
    if (std::ranges::any_of(userOfferPopups, isUp) || std::ranges::any_of(slides_, isUp)) return;
    if (CanShow(id)) userOfferPopups[id]->Init(false);
}

void UserOfferScreen::ShowRemoveAdsOffer() {
    ShowIfFree(OfferID::RemoveAds);
}

void UserOfferScreen::ShowBallOffer() {
    ShowIfFree(OfferID::Balls);
}

void UserOfferScreen::HideScreen() {
    isShowingAll = false;
    SetActive(false);
}

void UserOfferScreen::ShowAllUserOffer() {
    isShowingAll = true;
    blackPanel->SetActive(true);
    slides_.clear();
    currentOfferID = 0;
    // A wider window would otherwise show the side slides' words cut off at its edges.
    const float pixelsPerUnit = root->Owner().WorldScale().x;
    const float slideWidth = userOfferPopupsSecondVersion.at(0)->Owner().Get<ui::Rect>().Size().x;
    // Half the screen plus half a shrunken slide would put the side slide just out of sight;
    // taking off the peek brings its edge back in. With 1080 pixels at one per unit and a slide
    // 760 wide this is 540 + 304 - 74 = 770.
    stepVal = Screen::Width() / 2 / pixelsPerUnit + slideWidth * kSideScale / 2 - kPeekUnits;
    for (const auto& popup : userOfferPopupsSecondVersion) {
        if (!popup || !popup->IsForSale()) continue;
        // Placed by the number of slides taken so far, so those not for sale leave no gap. The
        // first stands in the middle at full size, the third at twice stepVal.
        popup->Owner().Get<ui::Rect>().SetAnchoredPosition({static_cast<float>(slides_.size()) * stepVal, 0});
        popup->Owner().SetLocalScale(slides_.empty() ? 1 : kSideScale);
        ShowRibbon(*popup, slides_.empty(), 0);
        slides_.push_back(popup);
        popup->Init(true);
    }
    LightPageDot();
}

void UserOfferScreen::OnClick_CloseAllUserOfferScreen() {
    isShowingAll = isSwiping = false;
    blackPanel->SetActive(false);
    GameplayManager::Instance()->characterView->HideAllOfferUI();
    // Each slide lets the world go as it hides.
    for (const auto& slide : slides_) slide->SetActive(false);
}

void UserOfferScreen::Update() {
    // Input is left alone while the root glides back, so a new drag cannot start from a moving
    // position.
    if (isShowingAll && !isTweening) DetectSwipe();
}

bool UserOfferScreen::IsBeingSwiped() const {
    // The glide counts too, because DetectSwipe may have cleared isSwiping by the time a button
    // hears of the same release.
    return (isSwiping || isTweening) && glm::length(Input::PointerPosition() - startTouchPosition) > kSwipePixels;
}

void UserOfferScreen::DetectSwipe() {
    if (Input::PointerPressed()) {
        startTouchPosition = Input::PointerPosition();
        initialRootPosition = root->AnchoredPosition();
        isSwiping = true;
    }
    // A finger that was already down when the carousel opened has no recorded start, so it is
    // ignored until the next press.
    if (!isSwiping) return;

    const Vec2 travel = Input::PointerPosition() - startTouchPosition;
    if (Input::PointerHeld()) {
        const float pixelsPerUnit = root->Owner().WorldScale().x;
        // Pointer travel is in pixels and the root moves in units: 120 pixels at a scale of 1.5
        // move it by 80. Vertical travel is dropped.
        return root->SetAnchoredPosition(initialRootPosition + Vec2(travel.x / pixelsPerUnit, 0));
    }
    isSwiping = false;
    isTweening = true;
    // The root returns to zero after every drag, since the lasting change is made by Center on the
    // slides themselves. A drag too short to count thus springs back.
    Tweens::MoveAnchored(root->Owner(), Vec2(0), kSlideSeconds).Unscaled().OnComplete([this] { isTweening = false; });
    CheckSwipeDirection(travel);
}

void UserOfferScreen::CheckSwipeDirection(Vec2 travel) {
    // The drag must be long enough and more sideways than upright: (60, 20) counts, (40, 0) is too
    // short and (60, 80) too steep.
    if (std::abs(travel.x) <= kSwipePixels || std::abs(travel.x) <= std::abs(travel.y)) return;
    if (travel.x > 0) return FromLeftToRight();
    FromRightToLeft();
}

void UserOfferScreen::FromRightToLeft() {
    // The row does not wrap round: at either end the swipe changes nothing. An empty list fails
    // this test as well.
    if (currentOfferID + 1 < std::ssize(slides_)) Center(currentOfferID + 1);
}

void UserOfferScreen::FromLeftToRight() {
    if (currentOfferID > 0) Center(currentOfferID - 1);
}

void UserOfferScreen::Center(int slide) {
    currentOfferID = slide;
    for (int i = 0; i < std::ssize(slides_); ++i) {
        Object& object = slides_[i]->Owner();
        // Positions are relative to the chosen slide. With slide 2 chosen and a step of 770, slide
        // 1 goes to -770 and slide 3 to 770.
        Tweens::MoveAnchored(object, Vec2(static_cast<float>(i - slide) * stepVal, 0), kSlideSeconds)
            .Ease(Ease::OutBack)
            .Unscaled();
        Tweens::Scale(object, i == slide ? 1 : kSideScale, kSlideSeconds).Unscaled();
        ShowRibbon(*slides_[i], i == slide, kSlideSeconds);
    }
    LightPageDot();
}

void UserOfferScreen::LightPageDot() {
    for (int i = 0; i < std::ssize(pageDots_); ++i) {
        // There is a dot for each possible slide, so those beyond the number for sale are hidden.
        pageDots_[i]->SetActive(i < std::ssize(slides_));
        pageDots_[i]->color = i == currentOfferID ? theme::kGold : theme::kMuted;
    }
}

}  // namespace wt
