/*
 * Builds the reward popup's widgets, binds its buttons to the click handlers and stores the parts
 * in the members that Init and OnPreShow use.
 */
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/world/pickups/reward_popup.h"

namespace wt {

using namespace kit;

// Has to run before Init, which writes through the references filled here; the empty texts and the
// empty icon get their content there. The ad button fills two references, so that its icon can be
// hidden while the button stays.
Widget RewardPopup::Layout() {
    return Popup(*this, {.title = "Lucky find!", .color = theme::kOrange, .onClose = [this] { OnClick_Close(); }},
                 Stack(Rays(560), Icon({}, 300).Pulse().Into(iconImg), Sparkles(),
                       Title("x1").At(Anchor::BottomRight, -30, 30).Into(numberGiftTxt))
                     .Size(420),
                 Label("", theme::kTextTitle).Wide().Into(giftNameTxt), Paragraph("").Into(descriptionTxt),
                 AdButton("Claim x2")
                     .Name("ClaimX2")
                     .Width(520)
                     .OnClick(this, &RewardPopup::OnClick_ClaimX2)
                     .Into(claimX2Btn)
                     .Into(adsImg, "Icon"),
                 // Its room is kept, so that the window does not grow when it comes.
                 Stack(Button("Claim").Width(520).OnClick(this, &RewardPopup::OnClick_Claim).Into(claimBtn))
                     .Size(520, theme::kButtonHeight),
                 Note("").Name("KeepNote").Into(keepNote))
        .Into(closeBtn, "Close")
        .WaitsUnderTaps();
}

}  // namespace wt
