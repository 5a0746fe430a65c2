// Buttons and the other controls.

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/parts.h"
#include "game/ui/rewards/game_money.h"

namespace wt::kit {

namespace {

constexpr float kButtonText = 48;
constexpr float kButtonIcon = 76;

Widget Gloss() {
    return Plate(kWhite.WithAlpha(0.55f)).Name("Gloss").Size(26, 12).Turn(32).At(Anchor::TopLeft, 15, -19);
}

Widget ButtonText(std::string text, float size = kButtonText) {
    return Caption(std::move(text), size).Tall();
}

Widget FlexibleButton(const std::string& name, Color color, Children children) {
    return ButtonOf(color, children).Name(name).Width(theme::kButtonWidth);
}

/// A dark groove with a `Meter`'s fill in it.
Widget Groove(Color color, float value) {
    return Plate(theme::kInk)
        .With(Plate(theme::kNight).Fill(5))
        .With(Plate(color).Name("Fill").Fill(5))
        .Do([=](Object& object) {
            auto& meter = object.Add<Meter>();
            meter.fill = object.Child(1).Get<ui::Box>();
            meter.SetColor(color);
            meter.SetValue(value);
        });
}

Widget Knob(float diameter) {
    return Skinned(Stack(), theme::kPaper, diameter / 12).Name("Knob").Size(diameter).Radius(diameter / 2);
}

}  // namespace

Widget ButtonOf(Color color, Children children) {
    return Skinned(Row(children), color, theme::kLip)
        .Name("Button")
        .Height(theme::kButtonHeight)
        .Gap(14)
        .Pad(22, 8, 22, 8 + theme::kLip)
        .OnClick({});
}

Widget Button(const std::string& text, Color color) {
    return FlexibleButton(text, color, {Gloss(), ButtonText(text)});
}

Widget Button(Sprite icon, const std::string& text, Color color) {
    return FlexibleButton(text, color, {Gloss(), Icon(std::move(icon), kButtonIcon), ButtonText(text)});
}

Widget PriceButton(const std::string& text, const Sprite& currency, const std::string& price, Color color) {
    if (text.empty()) {
        return FlexibleButton("Buy", color, {Gloss(), Icon(currency, 68), ButtonText(price).Name("Price")});
    }
    const Widget cost = Row(Icon(currency, 52), Caption(price, 42).Name("Price")).Gap(8);
    return FlexibleButton(text, color, {Gloss(), Column(Caption(text, 36), cost).Gap(0)});
}

Widget AdButton(const std::string& text) {
    return Button("ad", text, theme::kAd);
}

Widget IconButton(const Sprite& icon, Color color, float side) {
    return ButtonOf(color, Icon(icon, side * 0.64f)).Name(icon.Name()).Size(side).Pad(0, 0, 0, theme::kLip);
}

Widget MenuButton(Sprite icon, const std::string& text, Color color, float side) {
    return ButtonOf(color, Icon(std::move(icon), side * 0.72f).At(Anchor::Center, 0, side * 0.085f),
                    Caption(text, side * 0.235f).At(Anchor::Bottom, 0, -16))
        .Name(text)
        .Size(side)
        .Radius(side * 0.28f);
}

Widget CloseButton() {
    return IconButton("close", theme::kDanger, 112).Name("Close").Radius(56);
}

Widget CornerClose(Action onClose) {
    constexpr float kInset = 20;
    return CloseButton().At(Anchor::TopRight, -kInset, -kInset).OnClick(std::move(onClose));
}

Widget BackButton() {
    return IconButton("back", theme::kOrange).Name("Back");
}

Widget TapArea(Action onTap) {
    return Widget("TapArea").Fill().OnClick(std::move(onTap)).Do([](Object& object) {
        object.Get<ui::Button>().pressedScale = 1;
    });
}

Widget Tabs(std::vector<std::string> texts, std::function<void(int index)> onTap) {
    const auto tab = [&](int i) { return ButtonOf(theme::kGold, ButtonText(texts[i], 42)).Name(texts[i]); };
    return Row(Each(std::ssize(texts), tab).Height(116).Wide())
        .Name("Tabs")
        .Gap(14)
        .Wide()
        .Do([onTap = std::move(onTap)](Object& object) {
            auto& bar = object.Add<TabBar>();
            for (Object* child : object.Children()) {
                const int index = std::ssize(bar.tabs);
                bar.tabs.emplace_back(child->Get<ui::Button>())->onClick.Connect([&bar, index] {
                    bar.Select(index);
                    bar.tapped.Emit(index);
                });
            }
            if (onTap) bar.tapped.Connect(onTap);
            bar.Select(0);
        });
}

Widget Bar(Color color, float value) {
    return Groove(color, value)
        .Name("Bar")
        .Height(48)
        .Wide()
        .With(Caption("", theme::kTextSmall))
        .Do([](Object& object) { object.Get<Meter>().label = object.FindInChildren<ui::Text>(); });
}

Widget Slider(Color color) {
    return Widget("Slider")
        .Height(theme::kTap)
        .Wide()
        .With(Groove(color, 0).Height(44).Wide().At(Anchor::Center))
        .With(Knob(80))
        .Do([](Object& object) {
            auto& slider = object.Add<ui::Slider>();
            slider.fill = object.Child(0).Get<Meter>().fill;
            slider.handle = object.Child(1).Get<ui::Rect>();
        });
}

Widget Joystick(float diameter, float y) {
    const Widget base =
        Disc(theme::kInk.WithAlpha(0.25f), diameter)
            .Name("Base")
            .With(Ring(kWhite.WithAlpha(0.7f), 7))
            .With(Icon("stick_arrows").Tint(kWhite.WithAlpha(0.8f)).Fill(6))
            .With(Knob(diameter * 0.46f).With(Icon("paw", 76).Tint(theme::kSand).At(Anchor::Center, 0, 4)))
            .At(Anchor::Bottom, 0, y);
    return Widget("Joystick").Fill().With(base).Do([diameter](Object& object) {
        auto& stick = object.Add<ui::Joystick>();
        stick.base = object.Child(0);
        stick.knob = stick.base->Find("Knob");
        stick.radius = diameter * 0.4f;
    });
}

Widget TextField(std::string placeholder, int maxLength) {
    const Widget hint = Label(std::move(placeholder), theme::kTextLarge).Name("Placeholder").Tint(theme::kMuted);
    return Skinned(Stack(Label("", theme::kTextLarge).Grow(), hint.Grow()), theme::kPaper, 0)
        .Name("TextField")
        .Pad(theme::kGap, 0)
        .Height(theme::kTap)
        .Wide()
        .Do([maxLength](Object& object) {
            auto& input = object.Add<ui::TextInput>();
            input.label = object.FindInChildren<ui::Text>();
            input.placeholder = object.Find("Placeholder");
            input.maxLength = maxLength;
        });
}

Widget CurrencyPill(Money money, bool canAdd) {
    constexpr std::array kIcons = {"coin", "food", "diamond", "winter_dice", "winter_coin"};
    constexpr std::array kNames = {"Coins", "Food", "Diamonds", "Dice", "WinterCoins"};
    const auto index = static_cast<std::size_t>(money);
    const Widget count = Label("0", 38).Name("Count").Grow().Add<GameMoney>(static_cast<GameMoney::Type>(money));
    constexpr float kPlusSide = 62;
    constexpr float kPlusInset = 5;
    // The count keeps clear of the add button, and shrinks where a large amount would reach it.
    constexpr float kRightPad = kPlusSide + kPlusInset + 8;
    const Widget pill = Skinned(Row(count, Icon(kIcons[index], 92).At(Anchor::Left, -14, 3)), theme::kCream, 6)
                            .Name(kNames[index])
                            .Size(canAdd ? 266 : 236, 80)
                            .Radius(40)
                            .Pad(74, 4, canAdd ? kRightPad : 16, 10);
    if (!canAdd) return pill;
    const Widget plus =
        Skinned(Stack(Icon("plus", 40)), theme::kGo, 5).Size(kPlusSide).Radius(kPlusSide / 2).Pad(0, 0, 0, 4);
    return pill.With(plus.Name("Add").At(Anchor::Right, -kPlusInset, 1)).Do([](Object& object) {
        object.Add<ui::Button>().onClick.Connect(&object.Add<CurrencyPanel>(), &CurrencyPanel::OnClick_Add);
    });
}

Widget CurrencyBar(bool canAdd) {
    return Row(CurrencyPill(Money::Coin, canAdd), CurrencyPill(Money::Food, canAdd),
               CurrencyPill(Money::Diamond, canAdd))
        .Name("Currencies")
        .Gap(26)
        .Pad(14, 0, 0, 0);
}

}  // namespace wt::kit
