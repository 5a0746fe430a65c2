/*
 * Answers the local vendors' requests for an ad, a purchase or consent by putting a question on
 * the screen. The object registers itself as the presenter when it wakes, and each of the three
 * requests then runs through Ask, which builds the screen, removes it on a choice and passes the
 * result on. Notices take another path, through the game's own GUI.
 */
#include "game/services/presenters/vendor_screens.h"

#include "game/services/presenters/ad_card.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "vendors/vendors.h"

namespace wt {

using namespace kit;

namespace {

using Answer = VendorPresenter::Answer;

Widget StoreSheet(const StoreProduct& product, const Answer& answer) {
    // The answer is copied into the handlers, since the reference passed in ends with the layout
    // call while the buttons are tapped much later.
    const auto confirm = [answer] {
        AudioManager::Instance()->PlaySoundSFX("purchase");
        answer(true);
    };
    const auto cancel = [answer] {
        AudioManager::Instance()->PlaySoundBtnClose();
        answer(false);
    };
    const Widget goods = Row(Stack(Glow(280, theme::kGold), Icon(Sprite(product.icon.c_str()), 190)).Size(220),
                             Column(Label(product.title, theme::kTextLarge).Wide().Align(Anchor::Left),
                                    Label(product.PriceText(), theme::kTextTitle).Wide().Align(Anchor::Left))
                                 .Gap(8)
                                 .Wide());
    return Dialog({.title = "Store", .color = theme::kTeal}, Well(goods.Wide()).Wide(),
                  Row(Icon("shield", 72), Label("No money is charged")),
                  Row(Button("Cancel", theme::kMuted).Wide().OnClick(cancel), Button("Confirm").Wide().OnClick(confirm))
                      .Wide())
        .Name("StoreSheet");
}

Widget ConsentForm(const Answer& answer) {
    return Dialog({.title = "Your privacy"}, Icon("shield", 240),
                  Paragraph("May the ads in this game be chosen for you? Whichever you pick, the game is the same."),
                  Row(Button("Decline", theme::kInfo).Wide().OnClick([answer] { answer(false); }),
                      Button("Accept", theme::kInfo).Wide().OnClick([answer] { answer(true); }))
                      .Wide())
        .Name("ConsentForm");
}

}  // namespace

void VendorScreens::Awake() {
    // Outlives scene changes, so the presenter stays valid from one scene to the next.
    Scenes::KeepAcrossScenes(this);
    Vendors::Get().presenter = this;
}

void VendorScreens::OnDestroy() {
    // Clears the pointer only if it is still this object, so that a presenter registered later is
    // not lost.
    if (Vendors::Get().presenter == this) Vendors::Get().presenter = nullptr;
}

void VendorScreens::Ask(const std::function<Widget(Answer)>& layout, Answer answer) {
    // The canvas is made on the first question and shared by later ones. It stays inactive until
    // MakeCanvas has set it up.
    if (!frame_) {
        Object& canvas = Object::CreateInactive("Canvas", &Owner());
        frame_ = MakeCanvas(canvas, theme::order::kVendor);
        canvas.SetActive(true);
    }
    Object& holder = Layer({}).Name("Question").BuildIn(frame_);
    // The layout gets this wrapper in place of the caller's answer. It hides and destroys the
    // question first, so an answer that opens another question finds this one already off the
    // screen.
    const auto close = [screen = Ref(holder), answer = std::move(answer)](bool yes) {
        screen->SetActive(false);
        screen->Destroy();
        answer(yes);
    };
    layout(close).BuildIn(holder);
}

void VendorScreens::ShowAd(bool rewarded, Answer answer) {
    // The count rises after use, so the first ad gets tip 0. Capturing by reference is sound here
    // because Ask runs the layout before it returns.
    Ask([&](Answer close) { return Make<AdCard>(adsShown_++, rewarded, std::move(close)); }, std::move(answer));
}

void VendorScreens::ShowPurchase(const StoreProduct& product, Answer answer) {
    Ask([&](const Answer& close) { return StoreSheet(product, close); }, std::move(answer));
}

void VendorScreens::ShowConsentForm(Answer answer) {
    Ask(ConsentForm, std::move(answer));
}

void VendorScreens::ShowNotice(const std::string& text) {
    // Without a GUI manager the notice is dropped.
    if (GuiManager::Instance()) GuiManager::Instance()->ShowNotifyText(text);
}

}  // namespace wt
