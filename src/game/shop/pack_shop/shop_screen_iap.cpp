/*
 * Runs the pack shop: shows the packs that are on sale, takes payment and refreshes the buttons.
 * Packs for money go through BuyPack and finish in its callback, while super boxes and coins spend
 * diamonds and grant their rows on the spot. Both paths end in RefreshChest, so that every price
 * is weighed against the new balance. Layout must have filled the references and lists before
 * these methods run. The `done` action is a single slot shared by ShowTut, SetBackTower and
 * SetOnLeave, so the last call wins.
 */
#include "game/shop/pack_shop/shop_screen_iap.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/services/store/store.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/box_panels.h"
#include "game/shop/pack_shop/pack_timer_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/controls.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/camera/camera_controller.h"

namespace wt {

namespace {

using enum ShopProductNames;

constexpr float kCountDownSeconds = 0.5f;
constexpr float kPointerDelaySeconds = 0.5f;

bool IsOnSale(ShopProductNames product) {
    const int badges = DataManager::InstanceUserData().bag.BadgesCount();
    if (product == map_2) return badges >= 1;
    if (product == map_3) return badges >= 2;
    if (product == remove_ads) return !Store::HasRemovedAds();
    return !IsSoldOut(ShopPack(product));
}

// The caller passes the panel's product, not the one bought, so supply_sale1 stands for
// supply_sale2 as well.
bool StaysAfterPurchase(ShopProductNames product) {
    return product == supply_sale1 || product == ball_master_pack || product == Ticket_pack2;
}

// Pays before anything is granted. A balance equal to the price is enough, and when it is short
// nothing changes and the caller must stop.
bool SpendDiamonds(int price, std::string_view placement) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (user.diamond < price) return false;
    user.AddDiamond(-price, kCountDownSeconds, placement);
    return true;
}

}  // namespace

std::vector<PackRow> ShopScreenIAP::SuperBoxRows() {
    using pack_row::Items;
    return {Items(ItemID::Normal_Chest, 10), Items(ItemID::Epic_Chest, 5), Items(ItemID::Legend_Chest, 2)};
}

void ShopScreenIAP::Awake() {
    GiftBoxPanel::closed->Connect(this, &ShopScreenIAP::RefreshChest);
}

void ShopScreenIAP::OnEnable() {
    SetPanel(Shop);
    UpdateShopBtn();
}

void ShopScreenIAP::Update() {
    // Written on each update because the sale can flip while the shop is open.
    supplySaleTxt->SetText(Store::PriceText(supplyTimer->ProductOnSale()));
    // Called for its side effect, which is to show or hide the tab's dot.
    HasDot();
}

void ShopScreenIAP::AddTimerEvent() {
    timerPanel->AddEvent();
    supplyTimer->AddEvent();
}

void ShopScreenIAP::RemoveTimerEvent() {
    timerPanel->RemoveEvent();
    supplyTimer->RemoveEvent();
}

bool ShopScreenIAP::HasDot() {
    const bool free =
        timerPanel->HasDot() || std::ranges::any_of(chestPanels, [](const auto& panel) { return panel->HasDot(); });
    dot->SetActive(free);
    return free;
}

void ShopScreenIAP::RefreshChest() {
    for (const auto& panel : chestPanels) panel->UpdateInfo();
    timerPanel->RefreshButon();
    UpdateShopBtn();
}

void ShopScreenIAP::UpdateShopBtn() {
    const int diamonds = DataManager::InstanceUserData().diamond;
    superBoxBtn->interactable = diamonds >= kSuperBoxPrice;
    // Buttons and prices share the index `size`. With 80 diamonds the prices 8, 18, 38 and 80 are
    // enabled, and 190 and 340 are not.
    for (int size = 0; size < kPackSizes; ++size) coinBtns[size]->interactable = diamonds >= kCoinPrices[size];
}

void ShopScreenIAP::HidePanelOf(ShopProductNames product) {
    // A panel has the same index as its product in kShopProducts. Products outside that list, such
    // as the diamond sizes, have no panel here and are passed over.
    const auto found = std::ranges::find(kShopProducts, product);
    if (found != kShopProducts.end()) shopPanels[found - kShopProducts.begin()]->SetActive(false);
}

void ShopScreenIAP::HideRemoveAdsPack() {
    HidePanelOf(remove_ads);
    RefreshChest();
}

void ShopScreenIAP::SetPanel(Tab tab) {
    tabs->Select(tab);
    // The room for the free box's lesson goes with the page, however the lesson ended.
    if (tab != LuckyBox) lessonRoom->SetActive(false);
    // Visibility is worked out again at each change of tab, so packs that became available or sold
    // out meanwhile are brought up to date.
    for (size_t i = 0; i < shopPanels.size(); ++i) shopPanels[i]->SetActive(IsOnSale(kShopProducts[i]));
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == tab);
    pages[tab]->FindInChildren<ui::ScrollView>(Search::All)->SetOffset(Vec2(0));
}

void ShopScreenIAP::ShowTut(Action onLeave) {
    done = std::move(onLeave);
    // The second half of the lesson, handed to the first pointer as its callback. It swaps the
    // room above the packs for the room above the boxes, and can use this screen's own timer
    // because the shop is shown by then.
    const Action pointAtFreeBox = [this] {
        tabLessonRoom->SetActive(false);
        lessonRoom->SetActive(true);
        Timer::Schedule(this, kPointerDelaySeconds, [this] {
            GuiManager::Instance()->tut->Show(
                timerPanel->adsButton, [this] { lessonRoom->SetActive(false); }, "Open 1 free box");
        });
    };
    // The lesson begins just before the shop is shown, and a hidden screen runs no timers.
    Timer::Schedule(GameplayManager::Instance(), kPointerDelaySeconds, [this, pointAtFreeBox] {
        tabLessonRoom->SetActive(true);
        GuiManager::Instance()->tut->Show(tabs->tabs[LuckyBox], pointAtFreeBox, "Tap Boxes: one is free!");
    });
}

void ShopScreenIAP::SetBackTower() {
    done = [] { GuiManager::Instance()->homeScreen->OnClick_Tower(); };
}

void ShopScreenIAP::OnClick_Back() {
    const auto gui = GuiManager::Instance();
    gui->BaseOnClickBack();
    if (const auto game = GameplayManager::Instance(); game->isOnDiggingProgress) {
        gui->SetScreen(GuiManager::GUIScreenType::NewDiggingScreen);
        game->cameraController->SetDiggingCam(0);
    }
    AudioManager::Instance()->PlaySoundBtnClose();
    // The slot is emptied before the action runs, so the action runs once and may itself set a new
    // one. It comes after the screen changes above, so it has the last word on where the player
    // lands.
    if (const Action action = std::exchange(done, {})) action();
}

void ShopScreenIAP::OnClick_BuyPack(ShopProductNames product) {
    AudioManager::Instance()->PlaySoundBtnClick();
    if (product == remove_ads) {
        return GuiManager::Instance()->userOfferScreen->userOfferPopups[OfferID::RemoveAds]->Init(false);
    }
    // The supply panel buys whichever sale is running now, but the callback keeps the panel's own
    // product, since that is what HidePanelOf can find.
    BuyPack(ShopPack(product == supply_sale1 ? supplyTimer->ProductOnSale() : product), [this, product] {
        if (!StaysAfterPurchase(product)) HidePanelOf(product);
        RefreshChest();
    });
}

void ShopScreenIAP::OnClick_BuySuperBoxPack() {
    if (!SpendDiamonds(kSuperBoxPrice, "Super_Box")) return;
    GrantRows(SuperBoxRows());
    RefreshChest();
}

void ShopScreenIAP::OnClick_BuyCoin(int size) {
    // The placement counts from 1, so size 0 is reported as Coin_Pack_1.
    if (!SpendDiamonds(kCoinPrices[size], fmt::format("Coin_Pack_{}", size + 1))) return;
    GrantRows({pack_row::Coins(kCoinAmounts[size])});
    RefreshChest();
}

}  // namespace wt
