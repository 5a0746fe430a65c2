/*
 * Builds the widgets of the pack shop, its box banners and the supply timer, and stores the built
 * objects in the references that the screen's logic works with. Small helpers give banners, size
 * cards and shelves one look, and ShopScreenIAP::Layout puts them together. The order of building
 * matters: pages are looked up by tab, shop panels by their place in kShopProducts, and coin
 * buttons by size.
 */
#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/shop/pack_shop/box_panels.h"
#include "game/shop/pack_shop/pack_timer_panel.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/packs/pack_widgets.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"

namespace wt {

using namespace kit;
using namespace pack_look;

namespace {

constexpr float kWindowWidth = 380;
constexpr int kNormalBoxCoins = 100;
constexpr int kLegendBoxDiamonds = 100;

/// A picture beside a title and whatever is said and sold under it.
Widget Banner(const std::string& title, Color color, const Widget& picture, Children details) {
    return Panel(Row(Showcase(color, 560, picture).Width(kWindowWidth).Tall(),
                     Column(Label(title, 56), Widget(std::vector<Widget>(details))).Gap(16).Wide())
                     .Wide())
        .Pad(24, 24, 24, 24 + theme::kLip)
        .Wide();
}

// Name and icon come from the item's asset. The blurb has a fixed height, so the buttons sit at
// the same level whether it takes one line or two.
Widget BoxBanner(int itemID, Color color, const char* blurb, const Widget& left, const Widget& right) {
    const auto& item = AssetManager::GetItemAsset(itemID);
    return Banner(
        item.name, color, Icon(item.icon, 270).Bob(8),
        {Paragraph(blurb, theme::kTextSmall).Tint(theme::kInkSoft).Height(90), Row(left, right).Gap(14).Wide()});
}

/// A button whose caption is written later, with `sprite` as its inline picture.
Widget OpenButton(const char* name, Color color, const Sprite& sprite, Ref<ui::Button>& button,
                  Ref<ui::Text>& caption) {
    // The sprite is captured by copy because callers pass a name such as "diamond", which becomes
    // a temporary that ends with the call.
    const Widget text = Caption("", 38).Grow().Into(caption).Do(
        [sprite](Object& object) { object.Get<ui::Text>().sprites = {sprite}; });
    return ButtonOf(color, text).Name(name).Pad(10, 4, 10, 4 + theme::kLip).Height(146).Wide().Into(button);
}

// The row's data1 is the amount sold, so 550 coins read "x550". A larger `size` also asks for a
// larger heap, and only the last size, 5, carries the BEST chip.
Widget SizeCard(const PackRow& row, int size, Color color, const Widget& button) {
    constexpr float kAmountText = 48;
    const Widget amount = Caption(fmt::format("x{}", row.data1), kAmountText).At(Anchor::Bottom, 0, 4);
    const Widget pile = Heap(IconOf(row), size, 190).At(Anchor::Center, 0, 20);
    // The twinkles keep above the count, or one reads as part of the number.
    return Card(Showcase(color, 340, pile, kAmountText + 24).With(amount).Grow(), button.Wide().Height(116))
        .Gap(12)
        .Pad(14, 14, 14, 14 + theme::kLip)
        .With(size == kPackSizes - 1 ? Chip("BEST").Turn(-8).At(Anchor::TopRight, 8, 10) : Widget());
}

// Six cards in three columns make two rows. The callback gets sizes 0 to 5, which it uses as an
// index into prices or products.
Widget Shelf(const char* title, Color color, const std::function<Widget(int size)>& card) {
    return Column(Ribbon(title, color), Grid(3, {312, 440}, Each(kPackSizes, card)).Gap(20)).Name(title).Gap(20);
}

}  // namespace

Widget GiftItemPanel::Layout(int boxItem, int priceOfOne, int priceOfTen) {
    // The item and prices are kept in the panel because opening happens later: OpenX1 and OpenX10
    // read the costs from these fields.
    itemID = boxItem;
    x1Cost = priceOfOne;
    x10Cost = priceOfTen;
    // Any item other than the legend chest gets the rare box's colour and blurb.
    const bool legend = itemID == ItemID::Legend_Chest;
    return BoxBanner(
        itemID, legend ? theme::kAd : theme::kInfo,
        legend ? "The finest treasures of the trail" : "Bigger prizes and better balls",
        OpenButton("OpenOne", theme::kGo, "diamond", x1Button, x1Text).OnClick(this, &GiftItemPanel::OnClick_x1),
        OpenButton("OpenTen", theme::kGold, "diamond", x10Button, x10Text).OnClick(this, &GiftItemPanel::OnClick_x10));
}

Widget GiftItemTimerPanel::Layout(int coinPrice) {
    x1Cost = coinPrice;
    // timerText is the caption of the free button itself, not a separate label. The dot and the
    // clock icon start hidden, and this price is in coins, unlike those of GiftItemPanel.
    return BoxBanner(
        ItemID::Normal_Chest, theme::kOrange, "Free every ten minutes,\nten times a day",
        OpenButton("OpenFree", theme::kAd, "ad", adsButton, timerText)
            .With(Dot().Hidden().Into(adsDot))
            .With(Icon("clock", 52).At(Anchor::TopRight, 14, 22).Hidden().Into(adsOpenBtn))
            .OnClick(this, &GiftItemTimerPanel::OnClick_Ads),
        OpenButton("OpenOne", theme::kGo, "coin", x1Button, x1Text).OnClick(this, &GiftItemTimerPanel::OnClick_Openx1));
}

// OnTick writes to timerTxt without a check, so this must be built before AddEvent subscribes to
// the clock. The caption stays empty until then.
Widget PackTimerPanel::Layout() {
    return Pill(Icon("clock", 48), Caption("", 36).Into(timerTxt)).Gap(10);
}

Widget ShopScreenIAP::Layout() {
    const auto onTab = [this](int tab) {
        AudioManager::Instance()->PlaySoundBtnClick();
        // The cast relies on the tab titles below standing in the order of `Tab`: Packs is Shop,
        // Boxes is LuckyBox, Items is Item and Diamonds is Diamond.
        SetPanel(static_cast<Tab>(tab));
    };
    // Inside the tab's corner, clear of the next tab.
    const auto addDot = [this](Object&) {
        // The dot is built inside the tab's own object, so `tabs` must be set first; that is why
        // addDot follows Into(tabs) below.
        dot = Dot().At(Anchor::TopRight, -10, 12).Hidden().BuildIn(tabs->tabs[LuckyBox]->Owner());
    };
    // Above the free box, whose panel between its title and the next leaves its lesson's words no place; and above the
    // first pack while the lesson points at the Boxes tab, whose words would hide the pack's picture.
    constexpr float kLessonRoom = 180;
    constexpr float kTabLessonRoom = 360;  // Under the tab's hand as well.
    const auto chest = [](const char* name, int item, int price) {
        // Ten boxes cost nine: the rare box at 30 diamonds makes 270 for ten, and the legend box
        // at 100 makes 900.
        return Make<GiftItemPanel>(item, price, price * GiftItemPanel::kPaidBoxesInTen).Name(name);
    };
    // The four lists enter `pages` in the order of `Tab`, since SetPanel shows the page whose
    // index equals the tab. Moving one here without the enum would open the wrong page. The first
    // alone starts visible. The legend box is shown below the rare one yet takes chestPanels[0],
    // so the array does not follow the screen.
    return Page(
        {.title = "Shop", .color = theme::kOrange, .onBack = [this] { OnClick_Back(); }},
        Tabs({"Packs", "Boxes", "Items", "Diamonds"}, onTab).Into(tabs).Do(addDot),
        ScrollList(Widget("LessonRoom").Height(kTabLessonRoom).Hidden().Into(tabLessonRoom),
                   Each(std::ssize(kShopProducts), [this](int i) { return PackPanel(kShopProducts[i]); }))
            .Into(pages),
        ScrollList(Widget("LessonRoom").Height(kLessonRoom).Hidden().Into(lessonRoom),
                   Make<GiftItemTimerPanel>(kNormalBoxCoins).Name("NormalBox").Into(timerPanel),
                   chest("RareBox", ItemID::Epic_Chest, GiftItemPanel::kRareBoxDiamonds).Into(chestPanels[1]),
                   chest("LegendBox", ItemID::Legend_Chest, kLegendBoxDiamonds).Into(chestPanels[0]), SuperBoxPanel())
            .Hidden()
            .Into(pages),
        ScrollList(CoinShelf(), MoneyShelf("Apples", ShopProductNames::Apple1),
                   MoneyShelf("Ad tickets", ShopProductNames::Small_Ticket_1))
            .Hidden()
            .Into(pages),
        ScrollList(Showcase(theme::kInfo, 900, Heap("diamond", kPackSizes - 1, 340).Bob(8))
                       .Wide()
                       .Height(400)
                       .Do([](Object& showcase) { showcase.Add<SpareRoom>().leastHeight = 400; }),
                   MoneyShelf("Diamond packs", ShopProductNames::diamond_1))
            .Hidden()
            .Into(pages));
}

Widget ShopScreenIAP::PackPanel(ShopProductNames product) {
    const Pack& pack = ShopPack(product);
    Widget picture = Hero(pack, 360, UIOfferType::TypeOfUI::ShopPack);
    Widget buy = BuyButton(product).Wide().OnClick([this, product] { OnClick_BuyPack(product); });
    // One panel serves both supply sales under the name of the first. It alone gets a timer over
    // its picture, and its price label is kept in supplySaleTxt so that Update can rewrite it when
    // the sale flips.
    if (product == ShopProductNames::supply_sale1) {
        picture = std::vector{picture, Make<PackTimerPanel>().At(Anchor::Bottom, 0, 20).Into(supplyTimer)};
        buy = buy.Into(supplySaleTxt, "Label");
    }
    // Four things go side by side at the smaller size of 124, rather than three at 140 with one
    // left over below.
    const bool four = pack.rows.size() == 4;
    return Banner(pack.title, pack.color, picture,
                  {Note(pack.blurb), Contents(pack.rows, four ? 4 : 3, four ? 124 : 140), buy})
        .Name(std::string(ProductOf(product).id))
        .Into(shopPanels);
}

Widget ShopScreenIAP::SuperBoxPanel() {
    // This pack exists for display only. Count is no real product, which does no harm because the
    // box is paid for in diamonds and never reaches the store.
    const Pack pack{ShopProductNames::Count, "Super box", "", theme::kPink, SuperBoxRows()};
    return Banner(pack.title, pack.color, Hero(pack, 320),
                  {Contents(pack.rows, 3, 140), PriceButton("", "diamond", std::to_string(kSuperBoxPrice), theme::kGo)
                                                    .Wide()
                                                    .OnClick(this, &ShopScreenIAP::OnClick_BuySuperBoxPack)
                                                    .Into(superBoxBtn)})
        .Name("SuperBox");
}

Widget ShopScreenIAP::MoneyShelf(const char* title, ShopProductNames smallest) {
    return Shelf(title, ShopPack(smallest).color, [this, smallest](int size) {
        // The six sizes must be consecutive in the enum, starting at `smallest`. ShopPack returns
        // a reference into a list that lasts for the whole run, so the button's lambda may hold on
        // to it.
        const Pack& pack = ShopPack(SizeOf(smallest, size));
        const Widget buy = BuyButton(pack.product).OnClick([this, &pack] { OnClick_BuyPack(pack.product); });
        // Reads the first row unchecked, so every sized pack needs at least one row in the pack
        // table.
        return SizeCard(pack.rows[0], size, pack.color, buy).Name(std::string(ProductOf(pack.product).id));
    });
}

Widget ShopScreenIAP::CoinShelf() {
    return Shelf("Coins", theme::kGold, [this](int size) {
        // Cards are made from the smallest size up, which gives coinBtns the order that
        // UpdateShopBtn expects. Size 3, for example, sells 1200 coins for 80 diamonds and is
        // named Coin4.
        const Widget buy = PriceButton("", "diamond", std::to_string(kCoinPrices[size]), theme::kGo)
                               .OnClick([this, size] { OnClick_BuyCoin(size); })
                               .Into(coinBtns);
        return SizeCard(pack_row::Coins(kCoinAmounts[size]), size, theme::kOrange, buy)
            .Name(fmt::format("Coin{}", size + 1));
    });
}

}  // namespace wt
