/*
 * Checks sizes and positions that rectangles, layouts and texts work out, along with the font's
 * glyph atlas and the parser for tagged text. Many tests read a size straight after changing a
 * part, with no frame in between, so they also require that a read brings the layout up to date.
 * Expected values come from sums of children, gaps and padding around a canvas whose middle is
 * (540, 960). Where work must be saved, the tests count it through a measuring component or the
 * atlas revision.
 */
#include "canvas_fixture.h"
#include "engine/ui/text/font.h"

namespace wt::ui {
namespace {

using Layouts = CanvasTest;

TEST_F(Layouts, PinnedAndStretchedRectsFollowTheScreen) {
    Rect& corner = AddRect(canvas, {200, 100});
    corner.Pin({1, 1}, {-30, -40});
    Rect& cover = AddRect(canvas);
    cover.Stretch({10, 20, 30, 40});

    for (const IVec2& window : {IVec2(1080, 1920), IVec2(540, 960), IVec2(600, 800), IVec2(450, 1050)}) {
        Screen::SetWindowSize(window);
        // Canvas units scale by the geometric mean of both window ratios. For 540 x 960 that is
        // 0.5, so the corner's margins of 30 and 40 units become 15 and 20 pixels and its upper
        // right corner is at (525, 940).
        const float unit = std::sqrt(window.x / 1080.0f * window.y / 1920.0f);
        EXPECT_VEC2(corner.WorldArea().max, window.x - 30 * unit, window.y - 40 * unit);
        // Stretch takes its margins as left, top, right, bottom. With y pointing up, the lower
        // left corner therefore uses 10 and 40.
        EXPECT_VEC2(cover.WorldArea().min, 10 * unit, 40 * unit);
        EXPECT_VEC2(cover.WorldArea().max, window.x - 30 * unit, window.y - 20 * unit);
    }
}

TEST_F(Layouts, AnchoredAndOrdinaryMovesAgree) {
    Rect& toast = AddRect(canvas, {200, 100});
    toast.SetAnchor({0.5f, 0});
    Tweens::MoveAnchored(toast, {0, 100}, 0.2f);
    // Longer than the tween's 0.2 seconds, so the move has ended.
    runtime.Run(0.3f);
    EXPECT_VEC2(toast.Owner().Position(), 540, 100);
    toast.Owner().Translate({10, 20, 0});
    // Moving the object must show in the anchored position too: (0, 100) plus (10, 20).
    EXPECT_VEC2(toast.AnchoredPosition(), 10, 120);
}

TEST_F(Layouts, AColumnFitsItsActiveChildren) {
    auto& column = Add<Layout>(canvas);
    column.padding = {10, 10, 10, 10};
    column.gap = Vec2(20);
    Rect& first = AddRect(column, {300, 100});
    Rect& second = AddRect(column, {100, 60});
    // Width is the widest child plus padding, 300 + 20. Height is 10 + 100 + 20 + 60 + 10 = 200.
    EXPECT_VEC2(RectOf(column).Size(), 320, 200);
    EXPECT_VEC2(second.WorldCenter(), 540, 900);

    first.SetActive(false);
    // A hidden child gives up its gap as well as its size, leaving 60 + 20 high.
    EXPECT_VEC2(RectOf(column).Size(), 120, 80);
    EXPECT_VEC2(second.WorldCenter(), 540, 960);
}

TEST_F(Layouts, FlexibleChildrenShareWhatIsLeftAlsoAfterARebuild) {
    auto& row = Add<Layout>(canvas, {700, 100});
    row.kind = Layout::Kind::Row;
    AddRect(row, {100, 50});
    Rect& narrow = AddRect(row);
    Rect& wide = AddRect(row);
    narrow.SetFlex({1, 1});
    wide.SetFlex({2, 1});
    // The fixed child takes 100 of 700, and the other 600 are shared 1 to 2. Across the row, both
    // fill its full height.
    EXPECT_VEC2(narrow.Size(), 200, 100);

    // Rebuilding one child alone must keep the share that its row gave it, not fall back to a size
    // of its own.
    wide.Rebuild();
    EXPECT_VEC2(wide.Size(), 400, 100);
    EXPECT_VEC2(wide.WorldArea().max, 890, 1010);
}

TEST_F(Layouts, AGridFillsLinesFromTheTopLeft) {
    auto& grid = Add<Layout>(canvas);
    grid.kind = Layout::Kind::Grid;
    grid.columns = 3;
    grid.gap = Vec2(10);
    for (int i = 0; i < 4; ++i) AddRect(grid);
    EXPECT_VEC2(RectOf(grid).Size(), 320, 210);
    // Rows are 110 apart, so their centres are 55 above and below the grid's. The fourth child
    // starts the second row at the left.
    EXPECT_VEC2(grid.Owner().Child(2).LocalPosition(), 110, 55);
    EXPECT_VEC2(grid.Owner().Child(3).LocalPosition(), -110, -55);
}

TEST_F(Layouts, AWideningGridTakesAsManyColumnsAsItsRoomHoldsAndNeverFewer) {
    struct Case {
        float width;
        int columns;
    };
    // A column needs 100 plus a gap of 10, except that the last needs no gap. Four columns thus
    // take 4 * 110 - 10 = 430, and 429 still holds three. At 200 there is room for one, but
    // `columns` is the least number.
    for (const auto [width, columns] : {Case{200, 3}, Case{429, 3}, Case{430, 4}, Case{540, 5}, Case{1000, 9}}) {
        SCOPED_TRACE(width);
        auto& grid = Add<Layout>(canvas, {width, kAuto});
        grid.kind = Layout::Kind::Grid;
        grid.columns = 3;
        grid.widens = true;
        grid.gap = Vec2(10);
        for (int i = 0; i < 9; ++i) AddRect(grid);
        const int lines = (9 + columns - 1) / columns;
        EXPECT_FLOAT_EQ(RectOf(grid).Size().y, static_cast<float>(lines) * 110 - 10);
        const Object& owner = grid.Owner();
        EXPECT_FLOAT_EQ(owner.Child(columns - 1).LocalPosition().y, owner.Child(0).LocalPosition().y);
        // With nine columns all the children are in one line, and there is no child at index
        // `columns`.
        if (columns < 9) {
            const Vec3 first = owner.Child(0).LocalPosition();
            EXPECT_VEC2(owner.Child(columns).LocalPosition(), first.x, first.y - 110);
        }
    }
}

TEST_F(Layouts, LongerTextWrapsAndGrowsThePanelsAroundIt) {
    auto& panel = Add<Layout>(canvas, {400, kAuto});
    Text& text = AddText(Add<Layout>(panel), "Short");
    const float line = RectOf(panel).Size().y;
    text.SetText("A sentence that is far too long for a single line");
    // The text sits two layouts deep, so its new height must pass through the inner one to reach
    // the panel.
    EXPECT_GE(RectOf(panel).Size().y, 2 * line);
    EXPECT_LE(RectOf(text).Size().x, 400);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Short");
    // Exact equality: shortening the text must leave nothing behind from the longer one.
    EXPECT_EQ(RectOf(panel).Size().y, line);
}

TEST_F(Layouts, TextShrinksToFitButNoFurtherThanItsLeastSize) {
    Text& text = AddText(canvas, "Wonderful", {300, 100});
    text.SetFontSize(90);
    EXPECT_LT(text.ShownFontSize(), 90);
    EXPECT_FALSE(text.Overflows());
    RectOf(text).SetWidth(60);
    // At 60 units wide the text cannot fit, so shrinking ends at the least size and the overflow
    // is reported.
    EXPECT_EQ(text.ShownFontSize(), text.minFontSize);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Layouts, MeasuringATextAtOtherWidthsLeavesItsLinesInItsRectangle) {
    Text& text = AddText(canvas, "A sentence that is far too long for a single line", {400, 300});
    const Area shown = text.InkLocalArea();
    // These calls lay the text out at widths other than its own 400. The check on `shown` below
    // makes sure that such a trial does not stay in what is drawn.
    const float wide = text.PreferredHeight(5000);
    const float narrow = text.PreferredHeight(150);
    EXPECT_GT(narrow, 2 * wide);
    EXPECT_EQ(text.PreferredHeight(text.PreferredWidth()), wide) << "the natural width sets one line";
    EXPECT_EQ(text.InkLocalArea(), shown);
    text.SetText("Short");
    EXPECT_LT(text.InkLocalArea().max.y - text.InkLocalArea().min.y, shown.max.y - shown.min.y);
}

/// Content of a fixed size that counts how often a layout asks for it.
class CountedBox : public Component, public Measurable {
public:
    int asked = 0;
    Vec2 size{100, 40};

    // One counter serves both axes, so a pass that asks once for the width and once for the height
    // adds two.
    float PreferredWidth() override { return ++asked, size.x; }
    float PreferredHeight(float /*width*/) override { return ++asked, size.y; }
};

TEST_F(Layouts, APassMeasuresEachPartOnceHoweverDeepTheNesting) {
    // Rows in columns in rows, eight deep, as a shop's branches nest: measured afresh at each level, the leaves would
    // be asked dozens of times, and a wider tree multiplies that.
    constexpr int kDepth = 8;
    Object* level = &Add<Layout>(canvas).Owner();
    for (int depth = 1; depth < kDepth; ++depth) {
        auto& inner = Add<Layout>(level);
        // Odd depths are rows, and the outermost layout is a column by default. The loop adds
        // seven layouts inside it, eight in all.
        inner.kind = depth % 2 ? Layout::Kind::Row : Layout::Kind::Column;
        inner.gap = Vec2(4);
        AddRect(level, {20, 20});
        level = &inner.Owner();
    }
    auto& first = Add<CountedBox>(level);
    auto& second = Add<CountedBox>(level);
    runtime.Step();
    EXPECT_LE(first.asked, 2);
    EXPECT_LE(second.asked, 2);

    // A change shows in the next pass, through every level.
    const float before = RectOf(canvas.Owner().Child(0)).Size().y;
    first.size = {100, 140};
    first.asked = 0;
    // Assigning the plain field tells the layout nothing, so the change has to be announced.
    RectOf(first).MarkDirty();
    runtime.Step();
    EXPECT_LE(first.asked, 2);
    // The leaves stand side by side, so their row grows from 40 to 140. Each level above passes
    // the same 100 on.
    EXPECT_EQ(RectOf(canvas.Owner().Child(0)).Size().y, before + 100);
}

class ScrollsOnEnable : public Component {
public:
    Ref<ScrollView> view;

private:
    // Runs as the screen is switched on, before a frame has laid out the new content. `view` must
    // be set by then.
    void OnEnable() override { view->SetNormalizedPosition({0, 0.5f}); }
};

TEST_F(Layouts, AScreenCanScrollItsListAsItOpensOrBefore) {
    for (const bool asItOpens : {true, false}) {
        Rect& screen = AddRect(canvas, {400, 400});
        auto& view = Add<ScrollView>(screen.Owner().Add<Layout>());
        RectOf(view).SetFlex({1, 1});
        view.SetContent(RectOf(Add<Layout>(view)));
        runtime.Step();
        // The view has been laid out once at 400 with empty content. Both heights change while the
        // screen is hidden, so those results are now stale.
        screen.SetActive(false);
        screen.SetHeight(500);
        AddRect(view.content, {100, 1100});

        if (asItOpens) screen.Owner().Add<ScrollsOnEnable>().view = view;
        if (!asItOpens) view.SetNormalizedPosition({0, 0.5f});
        screen.SetActive(true);
        runtime.Step();
        // Half of the 1100 - 500 = 600 units that can scroll. The stale height of 400 would give
        // 350.
        EXPECT_NEAR(view.Offset().y, 300, 0.1f) << asItOpens;
    }
}

TEST(Letters, ThoseDrawnAheadCostNothingWhenAScreenFirstShowsThem) {
    const Runtime run;
    ui::Font& font = ui::Font::Get();
    // Starts at one because the call that returns false, drawing the last five letters, is not
    // counted by the loop.
    int calls = 1;
    while (font.DrawAhead(10)) ++calls;
    EXPECT_EQ(calls, 10) << "95 printable letters, ten at a time";
    const std::uint32_t drawn = font.Atlas()->Revision();
    for (const char32_t letter : std::u32string_view(U"Quick brown fox: 0123456789 ~{}!?")) font.GlyphOf(letter);
    // The revision changes when a glyph is added to the atlas, so an equal number means that
    // nothing was drawn.
    EXPECT_EQ(font.Atlas()->Revision(), drawn);
    font.GlyphOf(U'\u00e9');
    EXPECT_NE(font.Atlas()->Revision(), drawn) << "any other letter is drawn when first shown";
}

TEST(RichTexts, TagsAreReadAndAnythingElseIsText) {
    // Known tags vanish from the plain text, even a closing one that nothing opened. Unknown tags,
    // a lone '<' and a cut UTF-8 sequence stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Crit</color> -5", "Crit -5"},
        {"Fern <size=40>No.2", "Fern No.2"},
        {"3<sprite=0>", "3"},
        {"a < b > c <nope>", "a < b > c <nope>"},
        {"</color>né—<", "né—<"},
        {"cut \xE2\x80", "cut \xE2\x80"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Parse(text, 80).plain, plain);

    const auto letters = RichText::Parse("<color=#00ff00>é<size=40>b</color><sprite=1>", 80).letters;
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].code, U'é');
    EXPECT_EQ(letters[1].color, (Color{0, 1, 0}));
    // The second argument is the base size, so 40 of 80 is half. The colour set before the size
    // tag still applies to this letter.
    EXPECT_EQ(letters[1].scale, 0.5f);
    // A sprite counts as a letter of its own, and this one comes after the colour was closed.
    EXPECT_FALSE(letters[2].color);
    EXPECT_EQ(letters[2].sprite, 1);
}

}  // namespace
}  // namespace wt::ui
