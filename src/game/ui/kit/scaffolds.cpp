// Whole screens and popups.

#include "engine/ui/system/surface.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/parts.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/transitions/scrolling_panel.h"

namespace wt::kit {

namespace {

// ScrollingPanel gets the image that this same object draws, so the step has to come after Icon
// has added it.
Widget Pattern() {
    return Icon("pattern").Name("Pattern").Tint(kWhite.WithAlpha(0.13f)).Fill().Do([](Object& object) {
        auto& image = object.Get<ui::Image>();
        image.mode = ui::Image::Mode::Tiled;
        image.tileSize = Vec2(360);
        object.Add<ScrollingPanel>().rawBg = image;
    });
}

Widget PageHeader(const PageOptions& options) {
    // A page without its own handler goes back through GuiManager, which is looked up at the tap
    // and not while the page is described.
    const Widget back =
        BackButton().OnClick(options.onBack ? options.onBack : [] { GuiManager::Instance()->BaseOnClickBack(); });
    // A page with more blue than red gets an orange ribbon; any other, equal amounts included,
    // gets the info colour.
    const Color contrast = options.color.b > options.color.r ? theme::kOrange : theme::kInfo;
    const Widget title = options.title.empty() ? Widget() : Ribbon(options.title, contrast);
    // Without currencies the title shares one strip with the back button. With them the bar takes
    // that room, so the title moves to a line below.
    if (!options.currencies) return Stack(title, back.At(Anchor::Left)).Height(theme::kTap + 16).Wide();
    return Column(Row(back, Spacer(), CurrencyBar()).Gap(0).Wide(), title).Gap(0).Wide();
}

}  // namespace

// The lower colour is set by the last step because Tint replaces it: tinting the finished
// wallpaper would lose this blend.
Widget Wallpaper(Color color) {
    return Plate(theme::Pale(color, 0.28f), 0)
        .Name("Wallpaper")
        .Fill()
        .Blocks()
        .With(Pattern())
        .Do([=](Object& object) { object.Get<ui::Box>().bottomColor = Lerp(color, theme::Shade(color), 0.7f); });
}

Widget Dim() {
    return Plate(theme::kDim, 0).Name("Dim").Fill().Blocks().Add<ScreenDim>();
}

// The name "Body" must match in both places: it sends a later Gap, Pad or Align to the column of
// children instead of the page's layer.
Widget Page(const PageOptions& options, Children children) {
    const Widget content = Column(PageHeader(options), Column(children).Name("Body").Grow())
                               .Gap(22)
                               .Fill(theme::kMargin, 24, theme::kMargin, theme::kMargin);
    return WithBody(Layer(Wallpaper(options.color), content).Name("Page"), "Body");
}

Widget Window(const WindowOptions& options, Children children) {
    constexpr float kSides = 48;
    const bool titled = !options.title.empty();
    // Without a handler there is no close button, even if one was asked for. The room above the
    // content follows: the close button's room comes first, then 100 for a title, else the same 48
    // as the sides.
    const bool closable = options.closable && options.onClose;
    const float top = closable ? kCornerCloseRoom : (titled ? 100 : kSides);
    return Panel(children)
        .Name("Window")
        .Width(options.width)
        .Gap(32)
        .Pad(kSides, top, kSides, kSides + theme::kLip)
        .With(titled ? Ribbon(options.title, options.color).At(Anchor::Top, 0, 62) : Widget())
        .With(closable ? CornerClose(options.onClose) : Widget());
}

Widget Dialog(const WindowOptions& options, Children children) {
    return WithBody(Layer(Dim(), Window(options, children).At(Anchor::Center).PopIn()).Name("Dialog").WaitsUnderTaps(),
                    "Window");
}

Widget Popup(BasePopup& popup, WindowOptions options, Children children) {
    // Filled in before Window runs, since Window shows its close button only if there is a
    // handler. The handler refers to the popup, which must outlive it.
    if (!options.onClose) options.onClose = [&popup] { popup.Dismiss(); };
    return WithBody(BarePopup(popup, Window(options, children)), "Window");
}

// The popup's two settings change as soon as this is called, while its three references are filled
// only when the widget is built. The popup must therefore still exist then.
Widget BarePopup(BasePopup& popup, const Widget& body) {
    popup._popupPanelScale = kOne;
    // The frame already shrinks everything to fit a narrow screen, so the popup need not shrink again.
    popup._referenceAspect = 9.0f / 21;
    return Layer(Dim().Into(popup.background), body.Into(popup.popupPanel),
                 Widget("Blocker").Fill().Blocks().Into(popup.blockPanel))
        .WaitsUnderTaps()
        .Hidden();
}

// Returns the design frame inside the canvas, not the object passed in, so screens built into the
// result are scaled by DesignFrame. An existing Rect or Canvas is reused.
Object& MakeCanvas(Object& object, int order) {
    ui::OffLook() = {.ink = theme::kOffInk, .paper = theme::kOffPaper};
    object.GetOrAdd<ui::Rect>();
    object.GetOrAdd<ui::Canvas>().order = order;
    return Widget("Frame").Add<DesignFrame>().BuildIn(object);
}

}  // namespace wt::kit
