#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/ui/audit/band_checks.h"
#include "engine/ui/audit/bubble_checks.h"
#include "engine/ui/audit/control_checks.h"
#include "engine/ui/audit/effect_checks.h"
#include "engine/ui/audit/label_checks.h"
#include "engine/ui/audit/list_checks.h"
#include "engine/ui/audit/scene_checks.h"
#include "engine/ui/audit/text_checks.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/text/text.h"

namespace wt::ui {
namespace {

using audit::Faults;
using audit::SlackPixels;

/// Below this a button shows the world through it, as a switched-off one would.
constexpr float kLeastLiveAlpha = 0.85f;

/// It takes taps, or will once the finger that came before it rests.
bool TakesTapsSoon(const Button& button) {
    return button.interactable && button.GroupsAllow();
}

/// Greyed or washed out: what a player reads as a button that does nothing.
bool LooksSwitchedOff(const Element& element, const Button& button) {
    const auto* face = button.Owner().TryGet<Graphic>();
    return element.greyed || (face && face->greyscale) || element.alpha < kLeastLiveAlpha;
}

void AuditOne(const Element& element, Faults& faults) {
    const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("{}: {}", element.rect->Owner().Path(), fault));
    };
    const Area area = WholeArea(element);
    const Area allowed{-Vec2(SlackPixels()), Vec2(Screen::Size()) + SlackPixels()};
    if (!element.isClipped && Intersect(area, allowed) != area) report("is partly off screen");

    if (Text* text = TextOf(element)) {
        if (text->Overflows()) report(fmt::format("\"{}\" does not fit", text->PlainText()));
    } else if (auto* button = dynamic_cast<Button*>(element.handler)) {
        const Vec2 units = (button->TapArea().max - button->TapArea().min) / DesignScale();
        if (std::min(units.x, units.y) < Button::kLeastTapSide * 0.93f) report("tap area is too small");
        // A button takes the tap from whatever it lies on, so one with no handler swallows it.
        if (button->IsUsable() && button->onClick.Empty() && button->onPress.Empty())
            report("does nothing when tapped");
        if (TakesTapsSoon(*button) && LooksSwitchedOff(element, *button))
            report("takes taps but is drawn as switched off");
    }
}

/// A button's label that a control or a solid plate of another part of the screen hides, while the rest of the button
/// shows. What lets taps through, such as a passing message, is not counted.
void CheckHiddenLabel(const std::vector<audit::Piece>& pieces, const audit::Piece& label, Faults& faults) {
    const auto* button = dynamic_cast<const Button*>(PressHandlerOf(label.Owner()));
    if (!button) return;
    Area shown = Intersect(button->Owner().Get<Rect>().WorldArea(), ScreenArea());
    if (label.element->isClipped) shown = Intersect(shown, label.element->clip);
    for (auto over = pieces.begin() + static_cast<long>(label.index) + 1; over != pieces.end(); ++over) {
        const Element& cover = *over->element;
        const Vec2 middle = MiddleOf(label.area);
        const bool solid = cover.takesHits && (cover.handler || cover.graphic->Blocks(middle));
        if (!solid || over->Owner().IsInside(button->Owner()) || !Meets(over->area, label.area, SlackPixels()))
            continue;
        if (Holds(over->area, shown, SlackPixels())) return;
        faults.push_back(fmt::format("{}: the label \"{}\" lies under {}", label.Name(),
                                     TextOf(*label.element)->PlainText(), over->Name()));
        return;
    }
}

}  // namespace

std::vector<std::string> AuditLayout() {
    const Elements elements = OnScreen();
    const std::vector<audit::Piece> pieces = audit::ScreenPieces(elements);
    Faults faults;
    std::vector<bool> audited(pieces.size(), false);
    for (const audit::Piece& piece : pieces) {
        const Element& element = *piece.element;
        const bool matters = TextOf(element) || dynamic_cast<Button*>(element.handler);
        if (!matters) continue;
        if (TextOf(element)) CheckHiddenLabel(pieces, piece, faults);
        if (CoverOf(elements, static_cast<std::size_t>(&element - elements.data()))) continue;
        audited[piece.index] = true;
        AuditOne(element, faults);
    }
    audit::CheckTexts(pieces, audited, faults);
    audit::CheckShrunkNames(pieces, faults);
    // A text that something solid covers may still show, as stats faded behind an icon do.
    audit::CheckPictures(pieces, std::vector<bool>(pieces.size(), true), faults);
    audit::CheckCutPieces(pieces, faults);
    audit::CheckScreenEffects(pieces, faults);
    audit::CheckListEnds(pieces, faults);
    audit::CheckBareRowsCut(pieces, faults);
    audit::CheckNarrowGrids(pieces, faults);
    audit::CheckBareGridFeet(pieces, faults);
    audit::CheckPanelBands(pieces, faults);
    audit::CheckPageBands(pieces, faults);
    audit::CheckFloatingButtons(pieces, faults);
    audit::CheckTouchingLabels(pieces, faults);
    audit::CheckButtonsOnOthers(pieces, faults);
    audit::CheckCloseButtons(pieces, faults);
    audit::CheckWorldLabels(pieces, faults);
    audit::CheckWorldLabelsApartFromScreen(pieces, faults);
    audit::CheckKeptInView(pieces, faults);
    audit::CheckFilledViews(pieces, faults);
    audit::CheckBubbles(pieces, faults);
    return faults;
}

}  // namespace wt::ui
