#pragma once

// The widget kit: everything that a `<screen>_layout.cpp` needs.

#include <string>
#include <utility>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/widget.h"
#include "game/ui/theme.h"

namespace wt {
class BasePopup;
}

namespace wt::kit {

// Containers. Each takes its children as a braced list or as plain arguments.

/// Top to bottom, `theme::kGap` apart.
Widget Column(Children children);
/// Left to right, `theme::kGap` apart.
Widget Row(Children children);
/// Lines of `columns` equal cells.
Widget Grid(int columns, Vec2 cell, Children children);
/// A grid, or a scrolling one, that spans its parent and takes more columns than `columns` where the room holds
/// them: a wide window shows more cells, not bare margins round a narrow block. Rows of a scrolling one that leave
/// the view less than another row's room stand in its middle, not at its top over a bare band.
Widget Widening(const Widget& grid);
/// Children lie on one another, in the middle unless placed with `At`. Give it a size.
Widget Stack(Children children);
/// A stack that covers its parent: the root of a screen that shows the world behind it.
Widget Layer(Children children);
/// A column that scrolls, and takes the room that is left. Its part "Content" holds the children.
Widget ScrollList(Children children);
/// A row that scrolls sideways. Give it a height.
Widget ScrollRow(Children children);
Widget ScrollGrid(int columns, Vec2 cell, Children children);
/// A scrolling grid of which only the rows in view exist: give its `ui::RecyclingList` an `item` and a `bind`.
Widget RecyclingGrid(int columns, Vec2 cell);
/// Takes the room that is left in a row or column.
Widget Spacer();
Widget Space(float length);

// Surfaces. Each is a padded column of its children.

/// Cream, with an ink outline and a shadow.
Widget Panel(Children children);
/// A panel in the room that is left, around a scrolling list: it ends under the list's last row rather than over an
/// empty band, and a list too long for the room fills it and scrolls.
Widget ListPanel(Children children);
/// A hollow in a panel.
Widget Well(Children children);
/// A raised tile, white until tinted. It has a `Skin`.
Widget Card(Children children);
/// A dark translucent row, for white text over the world.
Widget Pill(Children children);

// Text. It takes <color> and <size> tags; given a width it wraps, and given a height too it shrinks to fit.

/// Ink, for cream and white.
Widget Label(std::string text, float size = theme::kTextBody);
/// Ink, wrapping to its parent's width.
Widget Paragraph(std::string text, float size = theme::kTextBody);
/// Small, in soft ink.
Widget Note(std::string text);
/// White with an ink outline, for colour and for the world.
Widget Caption(std::string text, float size = theme::kTextBody);
/// A large caption.
Widget Title(std::string text);
/// A title on a banner with folded tails.
Widget Ribbon(std::string text, Color color = theme::kInfo);
/// A word or number on a small coloured pill: "NEW", "Lv.3".
Widget Chip(std::string text, Color color = theme::kDanger, float size = theme::kTextSmall);

// Pictures

/// A square that the picture fits in, keeping its shape. `Icon({})` is filled in later.
Widget Icon(Sprite sprite, float side = 96);
/// An icon and a caption, side by side.
Widget Amount(Sprite icon, std::string text, float size = theme::kTextBody);
/// A plain rounded `ui::Box`.
Widget Plate(Color color, float radius = theme::kRadius);
Widget Disc(Color color, float diameter);
/// A round or rounded outline, as around a selected card.
Widget Ring(Color color, float thickness = 10);
Widget Divider();
/// A framed icon and amount: an `ItemSlot`.
Widget Slot(Sprite icon = {}, std::string amount = {}, float side = 170);
/// Turning beams of light, in the middle of the parent. Put them before what they are to be behind.
Widget Rays(float diameter = 700, Color color = theme::Pale(theme::kGold));
Widget Glow(float diameter = 400, Color color = kWhite);
/// Twinkles over the parent.
Widget Sparkles(int count = 7);
/// A padlock on the parent's upper right corner.
Widget Lock();
/// A red notice dot on the parent's upper right corner.
Widget Dot();
/// A `ui::RawImage` of the preview stage, where `CharacterView` shows its model. Keep it square.
Widget Preview(float side = 700);

// Controls. A button is named after its text or icon; its parts are "Label" and "Icon".

Widget Button(const std::string& text, Color color = theme::kGo);
Widget Button(Sprite icon, const std::string& text, Color color = theme::kGo);
/// A verb over a cost, or the cost alone when `text` is empty. The cost's parts are "Icon" and "Price".
Widget PriceButton(const std::string& text, const Sprite& currency, const std::string& price,
                   Color color = theme::kGold);
/// For whatever is paid with an ad.
Widget AdButton(const std::string& text);
Widget IconButton(const Sprite& icon, Color color = theme::kInfo, float side = theme::kTap);
/// A large picture with a caption under it, as on the home screen.
Widget MenuButton(Sprite icon, const std::string& text, Color color = theme::kCream, float side = 148);
/// A button's body around a row of anything.
Widget ButtonOf(Color color, Children children);
/// Named "Close" and "Back".
Widget CloseButton();
/// A panel's close button in its top right corner, wholly on the panel, so that it never lies on the counters or
/// buttons of the screen that the panel comes over. The panel keeps `kCornerCloseRoom` units at its top for it.
Widget CornerClose(Action onClose);
inline constexpr float kCornerCloseRoom = 144;
Widget BackButton();
/// An invisible button over the whole parent.
Widget TapArea(Action onTap);
/// A `TabBar`. Each tab is named after its text.
Widget Tabs(std::vector<std::string> texts, std::function<void(int index)> onTap = {});
/// A `Meter`, as wide as its parent unless sized.
Widget Bar(Color color = theme::kGo, float value = 0);
/// A `ui::Slider` from 0 to 1, as wide as its parent unless sized.
Widget Slider(Color color = theme::kGo);
/// A `ui::Joystick` that takes drags anywhere on the parent, and rests `y` above its bottom edge.
Widget Joystick(float diameter = 300, float y = 190);
/// A `ui::TextInput`.
Widget TextField(std::string placeholder, int maxLength);

enum class Money { Coin, Food, Diamond, Dice, EventCoin };
/// A counter that follows the player's purse. `canAdd` gives it the plus that leads to the shop.
Widget CurrencyPill(Money money, bool canAdd = true);
/// The coin, food and diamond pills in a row.
Widget CurrencyBar(bool canAdd = true);

// Scaffolds

/// Covers the parent with a gradient under a drifting pattern, and swallows taps.
Widget Wallpaper(Color color = theme::kInfo);
/// Darkens the parent, and swallows taps.
Widget Dim();

struct PageOptions {
    std::string title{};
    Color color = theme::kInfo;
    Action onBack{};  ///< `GuiManager::BaseOnClickBack` unless set.
    bool currencies = true;
};
/// A full screen: wallpaper, "Back" button, "Title" and currencies over a column of the children, which has at least
/// 1016 x 1600 units.
Widget Page(const PageOptions& options, Children children);

struct WindowOptions {
    std::string title{};
    Color color = theme::kInfo;
    Action onClose{};  ///< A `Popup` plays the close sound and closes unless set; the others then have no button.
    bool closable = true;
    float width = theme::kPopupWidth;
};
/// A panel with a "Title" ribbon and a "Close" button, as tall as its column of children.
Widget Window(const WindowOptions& options, Children children);
/// A window that springs up over a dim layer when switched on, for what is not a `BasePopup`.
Widget Dialog(const WindowOptions& options, Children children);
/// The whole layout of a `BasePopup`. It starts hidden.
Widget Popup(BasePopup& popup, WindowOptions options, Children children);
/// The same around any body, for a popup that is not a window.
Widget BarePopup(BasePopup& popup, const Widget& body);

/// Makes `object` a canvas of its own, and returns the frame to build in: never less than 1080 x 1920 units.
Object& MakeCanvas(Object& object, int order = theme::order::kModeScene);

// The same containers with plain arguments.
// clang-format off
template <class... W> Widget Column(const W&... w) { return Column(Children{w...}); }
template <class... W> Widget Row(const W&... w) { return Row(Children{w...}); }
template <class... W> Widget Grid(int columns, Vec2 cell, const W&... w) { return Grid(columns, cell, Children{w...}); }
template <class... W> Widget Stack(const W&... w) { return Stack(Children{w...}); }
template <class... W> Widget Layer(const W&... w) { return Layer(Children{w...}); }
template <class... W> Widget ScrollList(const W&... w) { return ScrollList(Children{w...}); }
template <class... W> Widget ScrollRow(const W&... w) { return ScrollRow(Children{w...}); }
template <class... W> Widget ScrollGrid(int columns, Vec2 cell, const W&... w) {
    return ScrollGrid(columns, cell, Children{w...});
}
template <class... W> Widget Panel(const W&... w) { return Panel(Children{w...}); }
template <class... W> Widget ListPanel(const W&... w) { return ListPanel(Children{w...}); }
template <class... W> Widget Well(const W&... w) { return Well(Children{w...}); }
template <class... W> Widget Card(const W&... w) { return Card(Children{w...}); }
template <class... W> Widget Pill(const W&... w) { return Pill(Children{w...}); }
template <class... W> Widget ButtonOf(Color color, const W&... w) { return ButtonOf(color, Children{w...}); }
template <class... W> Widget Page(const PageOptions& options, const W&... w) {
    return Page(options, Children{w...});
}
template <class... W> Widget Window(const WindowOptions& options, const W&... w) {
    return Window(options, Children{w...});
}
template <class... W> Widget Dialog(const WindowOptions& options, const W&... w) {
    return Dialog(options, Children{w...});
}
template <class... W> Widget Popup(BasePopup& popup, WindowOptions options, const W&... w) {
    return Popup(popup, std::move(options), Children{w...});
}
// clang-format on

}  // namespace wt::kit
