// Rows, columns, scrolling lists and the surfaces that things lie on.

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/parts.h"

namespace wt::kit {

namespace {

using Kind = ui::Layout::Kind;

Widget Container(const char* name, Kind kind, Children children) {
    return Widget(name).Add<ui::Layout>(kind).Gap(theme::kGap).With(std::vector(children));
}

Widget Scrolling(const Widget& content, bool sideways) {
    const Widget view = Widget("Scroll").Clip().With(content.Name("Content").Pad(8, 16)).Do([=](Object& object) {
        auto& scroll = object.Add<ui::ScrollView>();
        scroll.horizontal = sideways;
        scroll.vertical = !sideways;
        scroll.SetContent(object.Child(0).Get<ui::Rect>());
    });
    return WithBody(view, "Content").Wide().Tall(sideways ? 0 : 1);
}

Widget Boxed(const Widget& widget, Color color, float radius) {
    return widget.Do([=](Object& object) {
        auto& box = object.Add<ui::Box>();
        box.color = color;
        box.radius = radius;
        box.blocksHits = false;
    });
}

void Outline(ui::Box& box) {
    box.outlineWidth = theme::kOutline;
    box.outlineColor = theme::kInk;
    box.shadowColor = theme::kInk.WithAlpha(0.28f);
    box.shadowOffset = {0, -8};
    box.shadowSoftness = 8;
    box.blocksHits = true;
}

}  // namespace

Widget Column(Children children) {
    return Container("Column", Kind::Column, children);
}

Widget Row(Children children) {
    return Container("Row", Kind::Row, children);
}

Widget Grid(int columns, Vec2 cell, Children children) {
    return Container("Grid", Kind::Grid, children).Do([=](Object& object) {
        auto& layout = object.Get<ui::Layout>();
        layout.columns = columns;
        layout.cell = cell;
    });
}

Widget Widening(const Widget& grid) {
    return grid.Wide().Do([](Object& object) {
        if (auto* view = object.TryGet<ui::ScrollView>()) view->centresShortContent = true;
        if (auto* list = object.TryGet<ui::RecyclingList>()) {
            list->leastColumns = list->columns;
            return;
        }
        auto* layout = object.TryGet<ui::Layout>();
        (layout ? *layout : object.FindDeep("Content")->Get<ui::Layout>()).widens = true;
    });
}

Widget Stack(Children children) {
    return Container("Stack", Kind::Stack, children);
}

Widget Layer(Children children) {
    return Container("Layer", Kind::Stack, children).Fill();
}

Widget ScrollList(Children children) {
    return Scrolling(Column(children), false);
}

Widget ScrollRow(Children children) {
    return Scrolling(Row(children), true);
}

Widget ScrollGrid(int columns, Vec2 cell, Children children) {
    return Scrolling(Grid(columns, cell, children), false);
}

Widget RecyclingGrid(int columns, Vec2 cell) {
    return ScrollGrid(columns, cell).Do([=](Object& view) {
        auto& list = view.Add<ui::RecyclingList>();
        list.columns = columns;
        list.itemWidth = cell.x;
        list.itemHeight = cell.y;
        list.gap = theme::kGap;
        // The list places the items and sizes the content itself.
        view.FindDeep("Content")->Get<ui::Layout>().Remove();
    });
}

Widget Spacer() {
    return Widget("Spacer").Grow();
}

Widget Space(float length) {
    return Widget("Space").Size(length);
}

Widget Plate(Color color, float radius) {
    return Boxed(Widget("Plate"), color, radius);
}

Widget Skinned(const Widget& container, Color color, float lip) {
    constexpr float kEdge = theme::kOutline;
    const Widget face = Plate(color, theme::kRadius - kEdge).Name("Face").Fill(kEdge, kEdge, kEdge, kEdge + lip);
    return Boxed(container, color, theme::kRadius).Do([=](Object& object) {
        auto& skin = object.Add<Skin>();
        skin.lip = object.Get<ui::Box>();
        skin.face = face.BuildIn(object).Get<ui::Box>();
        skin.face->Owner().MoveToFirst();
        skin.SetColor(color);
        Outline(*skin.lip);
    });
}

Widget Panel(Children children) {
    return Skinned(Column(children), theme::kCream, theme::kLip)
        .Name("Panel")
        .Radius(theme::kPanelRadius)
        .Pad(theme::kMargin, theme::kMargin, theme::kMargin, theme::kMargin + theme::kLip);
}

Widget ListPanel(Children children) {
    return Widget("ListRoom").Grow().With(Panel(children).Fill().Add<EndsUnderItsList>());
}

Widget Well(Children children) {
    return Boxed(Column(children), theme::kSand, theme::kRadius).Name("Well").Pad(theme::kGap).Do([](Object& object) {
        auto& box = object.Get<ui::Box>();
        box.shadowColor = theme::kSand * Color{0.92f, 0.87f, 0.8f};
        box.shadowOffset = {0, 6};
        box.shadowSoftness = 0;
    });
}

Widget Card(Children children) {
    return Skinned(Column(children), theme::kPaper, 8).Name("Card").Gap(8).Pad(18, 18, 18, 24);
}

Widget Pill(Children children) {
    return Boxed(Row(children), theme::kGlass, theme::kPanelRadius).Name("Pill").Gap(12).Pad(28, 12);
}

}  // namespace wt::kit
