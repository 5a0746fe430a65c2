#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "engine/ui/audit/bubble.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/title_panel.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/rewards/fly_overs.h"
#include "game/ui/rewards/fly_ups.h"
#include "game/ui/rewards/receive_item.h"

namespace wt {

using namespace kit;

namespace {

constexpr int kRewardSlots = 24;
constexpr int kSlotsPerLine = 5;  // Six left too little room between long names.
// A picture, its count's badge hanging from its foot, and a label of up to three lines at the least text size, so
// that none covers another: "Electric Tower Ticket" takes three.
constexpr float kPictureSide = 116;
constexpr float kPictureScale = kPictureSide / 200;  // The largest picture, a monster's, is 200 units.
/// How far the badge reaches below the picture: it keeps to the picture's lower edge, where a wide count such as
/// "x99999" would otherwise hide the lower half of a tonic's bottle.
constexpr float kBadgeDrop = 26;
constexpr float kLabelHeight = 108;
constexpr Vec2 kTile{186, kPictureSide + kBadgeDrop + kLabelHeight};
constexpr float kLinePitch = kTile.y + 4;
constexpr float kPanelHead = 120;  // Room for the ribbon over the first line.
constexpr float kRibbonRise = 70;
constexpr float kButtonsLift = 48;  // The buttons sit inside the panel, along its foot.
constexpr float kPanelFoot = 60 + theme::kButtonHeight + kButtonsLift;
constexpr float kRewardPanelWidth = 1016;
constexpr float kLineWidth = 972;
constexpr int kFlockSize = 8;

/// Where a tile of a line stands from the line's middle, and how wide its label is, in a tile's units.
struct Spot {
    float x;
    float labelWidth;
};

/// A pitch for each tile, and more for a name whose longest word would not fit in the label's width, as
/// "Furnascarab" does not: the others of the line give up that room evenly, so that every name shows at one size.
std::vector<Spot> SpreadLine(const std::vector<Ref<CollectRewardItem>>& line, float pitch, float labelWidth) {
    std::vector<float> extra;
    for (const auto& item : line) extra.push_back(std::max(item->amountText->LongestWordWidth() - labelWidth, 0.0f));
    const float given = std::accumulate(extra.begin(), extra.end(), 0.0f) / static_cast<float>(line.size());
    std::vector<Spot> spots;
    float x = -pitch * static_cast<float>(line.size()) / 2;
    for (const float more : extra) {
        const float slot = pitch + more - given;
        spots.push_back({x + slot / 2, labelWidth + more - given});
        x += slot;
    }
    return spots;
}

Widget FlockPiece(Sprite picture) {
    return Icon(std::move(picture), 80).At(Anchor::Center).Hidden();
}

}  // namespace

Widget CollectRewardItem::Layout() {
    const float pictureY = (kTile.y - kPictureSide) / 2;
    return Stack(Disc(theme::kSand, kPictureSide - 16).At(Anchor::Center, 0, pictureY),
                 Stack(Icon({}).At(Anchor::Center).Into(iconImage))
                     .Size(kPictureSide / kPictureScale)
                     .Scale(kPictureScale)
                     .At(Anchor::Center, 0, pictureY),
                 Stack(Chip("", theme::kNight).At(Anchor::Bottom, 0, -kBadgeDrop).Into(countText).Into(countBadge))
                     .Size(kPictureSide)
                     .At(Anchor::Center, 0, pictureY),
                 Label("", 34)
                     .Size(kTile.x, kLabelHeight)
                     .Align(Anchor::Top)
                     .At(Anchor::Center, 0, (kLabelHeight - kTile.y) / 2)
                     .Into(amountText))
        .Size(kTile.x, kTile.y)
        .At(Anchor::Center);
}

Widget CollectRewardPopup::Layout(Purpose purpose) {
    purpose_ = purpose;
    const bool reward = purpose == Purpose::Reward;
    const auto slot = [this](int) { return Make<CollectRewardItem>().Into(items); };
    const Widget buttons =
        Row(Button("Continue").OnClick(this, &CollectRewardPopup::OnClick_Coutinue),
            Button("Great!", theme::kGold).OnClick(this, &CollectRewardPopup::OnClick_Coutinue).Into(continueX2Button));
    // The twinkles ring the ribbon, in the panel's head and the dim over it, clear of the tiles' pictures and labels.
    constexpr Vec2 kTwinkleBand{kRewardPanelWidth + 160, 220};
    const Widget twinkles =
        Stack(Sparkles(9)).Size(kTwinkleBand.x, kTwinkleBand.y).At(Anchor::Top, 0, kTwinkleBand.y / 2 + 10);
    const Widget panel =
        Panel()
            .Size(kRewardPanelWidth, kPanelHead + kTile.y + kPanelFoot)
            .With(reward ? twinkles : Widget())
            .With(Each(kRewardSlots, slot))
            .With(Make<TitlePanel>(reward ? "You received" : "Time is up", reward ? theme::kOrange : theme::kNight,
                                   TitlePanel::kWindowScale, TitlePanel::kQuickEntranceSeconds,
                                   reward ? TitlePanel::Mood::Cheerful : TitlePanel::Mood::Sober)
                      .At(Anchor::Top, 0, kRibbonRise))
            .With(buttons.At(Anchor::Bottom, 0, kButtonsLift))
            .Into(rectPanel);
    return Layer(Dim(),
                 reward ? Rays(1700, theme::kOrange.WithAlpha(0.8f))
                              .Do([](Object& rays) { rays.Get<ui::Image>().additive = true; })
                              .At(Anchor::Center, 0, 90)
                        : Widget(),
                 panel.At(Anchor::Center).PopIn())
        .Alpha(0)
        .WaitsUnderTaps()
        .Into(groupReward)
        .Order(theme::order::kReward)
        .Hidden();
}

// A short line is spread out and enlarged, so that a single reward fills the panel as well as six do. The panel
// ends under the last line's longest name, whose room of three lines most names leave partly empty.
void CollectRewardPopup::Arrange(int rowCount) {
    constexpr float kLargestScale = 1.5f;
    constexpr float kWidestPitch = 420;
    constexpr float kLabelGap = 24;  // Between the labels of neighbours, in a tile's units.
    const int lines = std::max(rowCount - 1, 0) / kSlotsPerLine + 1;
    const float pitch = std::min(kLineWidth / std::clamp(rowCount, 1, kSlotsPerLine), kWidestPitch);
    const float scale = std::min(pitch * kSlotsPerLine / kLineWidth, kLargestScale);
    const float labelWidth = std::max(pitch / scale - kLabelGap, kTile.x);

    std::vector<Spot> spots;
    for (int first = 0; first < rowCount; first += kSlotsPerLine) {
        const std::vector line(items.begin() + first, items.begin() + std::min(first + kSlotsPerLine, rowCount));
        std::ranges::copy(SpreadLine(line, pitch / scale, labelWidth), std::back_inserter(spots));
    }
    float lastLabels = 0;
    for (int i = (lines - 1) * kSlotsPerLine; i < rowCount; ++i)
        lastLabels = std::max(lastLabels, items[i]->amountText->PreferredHeight(spots[i].labelWidth));
    const float spare = std::max(kLabelHeight - lastLabels, 0.0f);
    const float tiles = (lines - 1) * kLinePitch + (kTile.y - spare) * scale;
    const float height = kPanelHead + tiles + kPanelFoot;
    rectPanel->SetSize({kRewardPanelWidth, height});

    const float firstY = height / 2 - kPanelHead - kTile.y * scale / 2;
    for (int i = 0; i < rowCount; ++i) {
        const float y = firstY - static_cast<float>(i / kSlotsPerLine) * kLinePitch;
        items[i]->Owner().Get<ui::Rect>().SetAnchoredPosition({spots[i].x * scale, y});
        items[i]->Owner().SetLocalScale(scale);
        items[i]->amountText->Owner().Get<ui::Rect>().SetSize({spots[i].labelWidth, kLabelHeight});
    }
}

Widget CurrencyFlyUp::Layout() {
    return Row(Icon(Picture(), 130), Caption("", 84).Into(rewardValText))
        .Gap(8)
        .At(Anchor::Center)
        .Alpha(1)
        .Into(canvasGroup)
        .Into(root)
        .Hidden();
}

Widget TextCollection::Layout() {
    return Row(Icon("energy", 100), Caption("", 84).Into(rewardValText))
        .Gap(4)
        .At(Anchor::Center)
        .Alpha(1)
        .Into(canvasGroup)
        .Into(root)
        .Hidden();
}

Widget ReceiveItemPool::Layout() {
    return Pill(Stack(Glow(200, theme::kGold), Icon({}).At(Anchor::Center).Into(itemIcon)).Size(96),
                Caption("", theme::kTextLarge).Into(itemName))
        .At(Anchor::Center)
        .Add<ui::Bubble>()
        .Into(root);
}

Widget ReceiveItem::Layout() {
    itemPrefab = TemplateOf<ReceiveItemPool>();
    return Stack().Size(0).At(Anchor::Center, 0, 120).Scale(1.3f);
}

Widget CollectionPanel::Layout() {
    const auto flock = [](Item& item, const char* picture, float targetX) {
        return Layer(Widget("Target").Size(0).At(Anchor::Top, targetX, -90).Into(item.target),
                     Each(kFlockSize, [&](int) { return FlockPiece(picture).Into(item.items); }));
    };
    return Layer(flock(coin, "coin", -460), flock(food, "food", -170), flock(diamond, "diamond", 120));
}

Widget CollectionMover::Layout() {
    return Layer(Each(kFlockSize, [this](int) { return FlockPiece({}).Into(collections); }));
}

}  // namespace wt
