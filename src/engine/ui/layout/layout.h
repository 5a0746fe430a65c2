#pragma once

#include <vector>

#include "engine/ui/layout/rect.h"

namespace wt::ui {

/// How many cells of width `cell`, `gap` apart, a line of `room` holds; never fewer than `least`.
int CellsAcross(float room, float cell, float gap, int least);

/// Sizes and places the active children that have a `Rect`, and gives its own rectangle a size to fit them.
/// After changing a field of one that is showing, call `MarkDirty` on its `Rect`.
class Layout : public Component, public Measurable {
public:
    enum class Kind {
        Row,
        Column,
        Grid,   ///< Lines of `columns` cells from the top.
        Stack,  ///< On one another.
    };

    explicit Layout(Kind layoutKind = Kind::Column) : kind(layoutKind) {}

    Kind kind;
    Insets padding;
    Vec2 gap{0};
    Vec2 align{0.5f};  ///< Where children gather when there is room to spare; (0, 1) is the top left.
    int columns = 1;
    Vec2 cell{100};
    /// A grid that takes as many more columns as its room holds, so that a wide window shows more cells rather
    /// than bare margins; `columns` is then the fewest.
    bool widens = false;

    /// The columns of a grid in that much room across.
    int ColumnsIn(float innerWidth) const;
    /// The whole lines of a grid that a view `height` tall shows of it, its padding included; at least one.
    int LinesIn(float height) const;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Area& area);

private:
    struct Item {
        Rect* rect;
        Vec2 size;
    };

    void OnEnable() override;

    std::vector<Item> Items() const;
    /// The items with the widths that they get in that much room, and their preferred heights at those widths.
    std::vector<Item> Measure(float innerWidth) const;
    /// The room that the items take together, a grid's in lines of `lineLength` cells.
    Vec2 Extent(const std::vector<Item>& items, int lineLength) const;
    Vec2 Extent(const std::vector<Item>& items) const { return Extent(items, columns); }
    void Share(std::vector<Item>& items, int axis, float room) const;
};

}  // namespace wt::ui
