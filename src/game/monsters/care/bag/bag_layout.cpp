/*
 * Builds the widget trees of the bag: its cards, the player's slots, the badge view, the item
 * popup and the screen that holds them. Each Layout also fills its component's references through
 * Into, so it has to run before the methods that use them. Pictures, names and counts are mostly
 * left blank here and set when a card or the popup is filled. Children added later lie over
 * earlier ones, which decides what covers what on the screen.
 */
#include "engine/ui/ui.h"
#include "game/monsters/care/bag/bag_cards.h"
#include "game/monsters/care/bag/bag_item_popup_detail.h"
#include "game/monsters/care/bag/bag_map_panel.h"
#include "game/monsters/care/bag/bag_player_panel.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/care_widgets.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_base.h"

namespace wt {

using namespace kit;
using namespace care;

namespace {

// Two slots and the gap of 36 between them fit in this height while a card is at most (660 - 36) /
// 2 = 312 tall.
constexpr float kPanelHeight = 660;

struct PicturePlace {
    float side = 150;
    float top = 16;  ///< Below the card's top edge.
};

// The name's box reaches 90 up from the bottom, 14 + 76, so a picture has to end above that to
// stay clear of it.
Widget NamedPicture(Ref<ui::Image>& icon, Ref<ui::Text>& name, PicturePlace picture = {}) {
    return Card()
        .Size(kCardSize.x, kCardSize.y)
        .At(Anchor::Center)
        .With(Icon({}, picture.side).At(Anchor::Top, 0, -picture.top).Into(icon))
        .With(Label("", theme::kTextLeast).Size(204, 76).At(Anchor::Bottom, 0, 14).Into(name));
}

Widget Tag(Color color, Ref<ui::Text>& text) {
    return Pill(Caption("", theme::kTextBadge).Into(text)).Tint(color).Pad(14, 2);
}

}  // namespace

// The selection mark is added after the picture and name, so it lies over both.
Widget BagCardCommonPanel::Face() {
    return NamedPicture(icon, nameText).Into(card).With(SelectionMark().Into(selected));
}

Widget BagCardCommonPanel::NumberedFace(Ref<ui::Text>& number) {
    // The smaller picture ends at 58 + 112 = 170 below the top, close to the usual 16 + 150 = 166,
    // so the name keeps its room.
    return NamedPicture(icon, nameText, {.side = 112, .top = 58})
        .Into(card)
        .With(Tag(theme::kInk, number).At(Anchor::TopLeft, 6, -6))
        .With(SelectionMark().Into(selected));
}

Widget BagBadgesCardPanel::Layout() {
    // The tap belongs to the place and not to the face, so it also arrives when the card is
    // hidden; the handler turns it away.
    return CardPlace().With(Face()).OnClick(this, &BagBadgesCardPanel::OnClick_Select);
}

Widget BagCardItemPanel::Layout(PickUpAction tapAction) {
    // Kept for OnClick, which reads it to tell a grid card from a slot.
    action = tapAction;
    // The player's slots have a fixed size of their own, while grid cards take the place that the
    // shelf's cards share.
    const Widget place = action == PickUpAction::Select ? CardPlace() : Stack().Size(kCardSize.x, kCardSize.y);
    return place
        .With(NamedPicture(icon, nameTxt)
                  .Into(card)
                  .With(Tag(theme::kInk, countText).At(Anchor::TopRight, 4, 6))
                  .With(Tag(theme::kDanger, expiredTxt).At(Anchor::Top, 0, 8)))
        .OnClick(this, &BagCardItemPanel::OnClick)
        .Into(button);
}

Widget BagPlayerPanel::Layout() {
    const auto slot = [](const char* name, const char* icon, Ref<BagCardItemPanel>& field) {
        // A filled card moves to the front of its parent, so it has one to itself.
        const Widget card = Layer(Make<BagCardItemPanel>(BagCardItemPanel::PickUpAction::Unselect).Into(field));
        // The faint icon and name lie under the card. They show what belongs in the slot once an
        // empty card hides its face.
        return Plate(theme::kInk.WithAlpha(0.25f))
            .Name(std::string(name) + "Slot")
            .Size(kCardSize.x, kCardSize.y)
            .With(Column(Icon(icon, 110).Tint(kBlack.WithAlpha(0.25f)), Caption(name, 34)).Gap(10))
            .With(card);
    };
    return Stack(Showcase(700).At(Anchor::Bottom, 0, -10),
                 Column(slot("Hat", "crown", hatSlot), slot("Outfit", "menu_bag", skinSlot)).Gap(36).At(Anchor::Left),
                 Column(slot("Rod", "rod", rodSlot), slot("Ride", "bicycle", vehicleSlot)).Gap(36).At(Anchor::Right))
        .Height(kPanelHeight)
        .Wide();
}

Widget BagBadgesPanel::Layout() {
    // The panel starts hidden, and the screen's back button looks at whether it is active to
    // decide where to go.
    return Column(Stack(Rays(900), Showcase(720), Sparkles()).Size(720), Title("").Height(90).Wide().Into(nameTxt))
        .Gap(0)
        .Wide()
        .Hidden();
}

Widget BagItemPopupDetail::Layout() {
    // The buttons for boxes, fragments and eggs are all built here, and Init shows those that suit
    // the item. The two box buttons share a row, so that one switch hides both.
    return Dialog({.title = "Item", .color = theme::kOrange, .onClose = [this] { OnClick_Close(); }, .width = 860},
                  Stack(Rays(500), Icon({}, 280).Bob().Into(itemIcon), Sparkles()).Size(320),
                  Label("", 60).Wide().Into(nameTxt),
                  Pill(Caption("You have", 36), Caption("", 44).Tint(theme::kGold).Into(quantityTxt)),
                  Well(Paragraph("").Into(descriptionTxt)).Wide(),
                  Row(Button("Open").Wide().OnClick(this, &BagItemPopupDetail::OnClick_Equipx1),
                      Button("Open x10", theme::kOrange)
                          .Name("OpenTen")
                          .Wide()
                          .OnClick(this, &BagItemPopupDetail::OnClick_Equipx10)
                          .Into(equipBtn_x10))
                      .Wide()
                      .Into(btnGroup),
                  Button("Merge").OnClick(this, &BagItemPopupDetail::OnClick_MergeEgg).Into(mergeBtn_x1),
                  Button("Hatch").OnClick(this, &BagItemPopupDetail::OnClick_OpenEgg).Into(openEggBtn))
        .Hidden();
}

Widget BagScreen::Layout() {
    const Widget places =
        Row(Button("town_map", "Map", theme::kInfo).Wide(0.8f).OnClick(this, &BagScreen::OnClick_OpenMap).Into(btnMap),
            Button("badge_0", "Badges", theme::kTeal)
                .Wide()
                .With(Lock().Into(imgLockBadge))
                .OnClick(this, &BagScreen::OnClick_Badges)
                .Into(btnBadge),
            Button("book", "Catalogue", theme::kAd)
                .Wide(1.2f)
                .With(Dot().Into(dexNotify))
                .OnClick(this, &BagScreen::OnClick_OpenZephDex))
            .Gap(14)
            .Wide();
    // Any tab other than the items tab leads to the player's equipment.
    const auto onTab = [this](int tab) { tab == kItemsTab ? OnClick_Items() : OnClick_BagPlayer(); };
    // Goes back one step at a time: from the badges to the bag, and from the bag out of the
    // screen. The panel is looked up at the tap, since its reference is filled only further down.
    const auto onBack = [this] { badgesPanel->IsActive() ? OnClick_BackToBagPanel() : OnClick_Back(); };
    // The order of the layers matters: the first egg tutorial lies under the item popup and the
    // second over it. The blocker comes last, so that it covers the popups as well while a card
    // flies, and stays hidden until then.
    return Page({.color = theme::kOrange, .onBack = onBack}, Make<BagPlayerPanel>().Into(bagPlayerPanel),
                Make<BagBadgesPanel>().Into(badgesPanel),
                Column(places, Tabs({"Equipment", "Items"}, onTab).Into(tabs)).Wide().Into(groupButton),
                CardShelf().Into(content, "Content").Into(scrollRect))
        .With(Make<TutBase>().Name("EggTut").Into(eggTut))
        .With(Make<BagItemPopupDetail>().Into(bagItemPopupDetail))
        .With(Make<TutBase>().Name("EggTut2").Into(eggTut2))
        .With(Make<BagMapPanel>(Action([this] { OnClick_CloseMap(); })).Into(mapPanel))
        .With(Make<UpgradeDisplayPanel>(&UpgradeDisplayPanel::OnClick_Next_Egg).Into(displayPanel))
        .With(Widget("Blocker").Fill().Blocks().Into(dontClick).Hidden());
}

}  // namespace wt
