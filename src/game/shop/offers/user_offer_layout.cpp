/*
 * Builds the widgets of the offer popups and of the screen that holds them. The screen makes a
 * popup of its own for each offer id but Nothing, and a second one, as a carousel slide, for the
 * ids in kSlides. Both kinds come from the same popup layout, where the form decides between a
 * full popup and a bare window. The references land in two lists that the screen's logic reads
 * later, one indexed by offer id and one in slide order.
 */
#include "engine/ui/ui.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/packs/pack_widgets.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

using namespace kit;
using namespace pack_look;

namespace {

using enum ShopProductNames;

constexpr float kSlideWidth = 760;
constexpr float kPictureHeight = 520;
/// A slide whose goods take two lines shows a shorter picture, so that its title hangs clear under the carousel's.
constexpr float kShortPictureHeight = 420;
// Slides stand from left to right in this order, less those not for sale. The page dots are made
// from its length, so a new entry gets its dot without further work.
constexpr int kSlides[] = {OfferID::Starter, OfferID::Dragon,   OfferID::Halloween,
                           OfferID::Fox,     OfferID::Reindeer, OfferID::RemoveAds};

// An entry is found by its position, so it must stand at the number of its id. Nothing and
// LuckyBox have no product: the first gets no popup, the second is laid out before a product is
// needed.
struct Offer {
    const char* name = "";
    ShopProductNames product{};
};

/// By `OfferID`.
constexpr Offer kOffers[OfferID::Count] = {
    {"Starter", starter_pack},
    {"RemoveAds", remove_ads},
    {},
    {"Map2", map_2},
    {"Map3", map_3},
    {"Supply", supply_sale1},
    {"LuckyBox"},
    {"Balls", ball_master_pack},
    {"Halloween", Halloween_nightmare},
    {"Dragon", Dragon_ride},
    {"Fox", Christmas_RidingFox},
    {"Reindeer", Christmas_RidingRaindeer},
};

std::string NameOf(int offerID) {
    return kOffers[offerID].name;
}

}  // namespace

Widget UserOfferPopup::Layout(int offerID, Form form) {
    offerID_ = offerID;
    // Set before anything is built, as the buy button below and later IsForSale and OnClick_Buy
    // depend on it.
    product_ = kOffers[offerID].product;
    const Action close = [this] { OnClick_Close(); };
    if (offerID == OfferID::LuckyBox) {
        return Popup(*this, {.title = "Lucky box", .color = theme::kPink, .onClose = close},
                     Showcase(theme::kPink, 780, Icon("box_normal", 420).Bob()).Wide().Height(kPictureHeight),
                     Paragraph("A box of surprises is waiting for you!"),
                     Button("Open").Width(480).OnClick(this, &UserOfferPopup::OnClick_OpenLuckyBox));
    }

    Widget buy = BuyButton(product_).Width(480).OnClick(this, &UserOfferPopup::OnClick_Buy);
    if (offerID == OfferID::Supply) {
        // The supply offer's product changes with the sale, so its button carries a component that
        // rewrites the price. Into fills userOfferSale, which the Do step then uses to hand over
        // the button's text.
        buy = buy.Add<UserOfferSale>().Into(userOfferSale).Do([this](Object& button) {
            userOfferSale->supplySaleTxt = button.FindInChildren<ui::Text>(Search::All);
        });
    }
    const Pack& pack = OfferPack(product_);
    if (form == Form::Alone) {
        return Popup(*this, {.title = pack.title, .color = pack.color, .onClose = close}, Display(pack, kPictureHeight),
                     buy);
    }
    // Goods on two lines give a picture 420 high instead of 520.
    const Widget display = Display(pack, ContentLines(pack) > 1 ? kShortPictureHeight : kPictureHeight);

    _popupPanelScale = kOne;
    _referenceAspect = 9.0f / 21;  // The frame already shrinks it on a narrow screen.
    return Stack(
               Plate(kClear).Hidden().Into(background),
               Window({.title = pack.title, .color = pack.color, .width = kSlideWidth}, display, buy).Into(popupPanel),
               Widget("Blocker").Fill().Blocks().Into(blockPanel))
        .Size(kSlideWidth, 1400)
        .At(Anchor::Center)
        .Hidden();
}

Widget UserOfferScreen::Layout() {
    // Sized up front so that each popup can go to the slot of its id. The slot of Nothing stays
    // empty, which CanShow checks for.
    userOfferPopups.resize(OfferID::Count);
    const auto alone = [this](int id) {
        if (id == OfferID::Nothing) return Widget();
        return Make<UserOfferPopup>(id, UserOfferPopup::Form::Alone)
            .Name(NameOf(id) + "Offer")
            .Into(userOfferPopups[id]);
    };
    const auto slide = [this](int index) {
        return Make<UserOfferPopup>(kSlides[index], UserOfferPopup::Form::Slide)
            .Name(NameOf(kSlides[index]) + "Slide")
            .Into(userOfferPopupsSecondVersion);
    };
    const Action close = [this] {
        AudioManager::Instance()->PlaySoundBtnClose();
        OnClick_CloseAllUserOfferScreen();
    };
    constexpr int kSlideCount = std::size(kSlides);
    constexpr float kOverGear = theme::kMargin + (theme::kTap - 112) / 2;  // The middle of the settings button.
    const Widget pager =
        Column(Row(Each(kSlideCount, [this](int) { return Disc(kWhite, 28).Into(pageDots_); })).Gap(18),
               Caption("Swipe for more"));
    // The root has no size and sits in the centre, so a slide at position 0 is in the middle of
    // the screen, and moving the root moves all slides together.
    const Widget carousel =
        Layer(Dim(), Layer(Stack(Each(kSlideCount, slide)).Size(0).At(Anchor::Center).Into(root)).Clip(),
              Ribbon("Special Offers", theme::kGold).At(Anchor::Center, 0, 765), pager.At(Anchor::Center, 0, -760),
              // Over the home screen's settings button, which it hides whole, rather than beside a menu button's dot.
              CloseButton().At(Anchor::TopRight, -kOverGear, -kOverGear).OnClick(close));
    return Layer(carousel.Name("Carousel").WaitsUnderTaps().Hidden().Into(blackPanel), Each(OfferID::Count, alone));
}

}  // namespace wt
