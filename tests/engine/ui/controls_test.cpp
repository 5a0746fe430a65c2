/*
 * Drives the canvas controls with fed pointer, wheel, key and text input and checks what a player
 * would notice. The tests build controls on the fixture's canvas, feed input, let frames run and
 * compare a log or a state with the expected result. Button listeners append letters to one shared
 * string, so a single comparison covers which callbacks ran, how often and in what order. Offsets
 * added to kMiddle are in canvas units, with y pointing up.
 */
#include "canvas_fixture.h"

namespace wt::ui {
namespace {

class Controls : public CanvasTest {
protected:
    /// Each click appends `mark` to `clicks`.
    Button& AddButton(ObjectArg parent, char mark, Vec2 size = Vec2(200), Vec2 position = Vec2(0)) {
        auto& button = Add<Button>(parent, size, position);
        button.onClick.Connect([this, mark] { clicks += mark; });
        return button;
    }

    // Nothing clears this within a test, so later expectations still include the letters of
    // earlier steps.
    std::string clicks;
};

TEST_F(Controls, ALockedButtonTellsOfTheTapThatItSwallows) {
    Button& button = AddButton(canvas, 'a');
    button.onRefused.Connect([this] { clicks += 'r'; });
    button.interactable = false;
    Tap(kMiddle);
    button.interactable = true;
    Tap(kMiddle);
    EXPECT_EQ(clicks, "ra");
}

TEST_F(Controls, TheTopmostHitWinsEvenWhenItDoesNothing) {
    Button& lower = AddButton(canvas, 'a');
    Button& upper = AddButton(canvas, 'b');
    // The box is a child of the upper button and lies on top of it. A tap that lands on the box
    // must still click the button, hence "b" below.
    Add<Box>(upper, Vec2(50));
    Tap(kMiddle);
    EXPECT_EQ(clicks, "b");

    upper.interactable = false;
    Tap(kMiddle);
    upper.interactable = true;
    // A group that is not interactable acts on the button like the button's own flag: the tap is
    // swallowed and does not fall through to the lower button.
    auto& group = upper.Owner().Add<Group>();
    group.interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, "b");

    // With blocksHits off, the group's whole subtree lets the tap pass, so the lower button gets
    // it at last.
    group.blocksHits = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, "ba");

    // A fully clear image still takes the hit, so being invisible is not enough to let taps
    // through.
    Add<Image>(canvas, Vec2(900)).color = kClear;
    Tap(kMiddle);
    EXPECT_EQ(clicks, "ba");

    // A canvas of its own with a higher order lifts the lower button above the image, although the
    // image was added after it.
    auto& lifted = lower.Owner().Add<Canvas>();
    lifted.overrideOrder = true;
    lifted.order = 2;
    Tap(kMiddle);
    EXPECT_EQ(clicks, "baa");
}

TEST_F(Controls, APressAndReleaseWithinOneFrameStillClicks) {
    AddButton(canvas, 'a');
    // Both events are fed before any frame runs. A control that only looked at the pointer's state
    // once a frame would miss this press.
    Input::Feed::Press(kMiddle);
    Input::Feed::Release();
    runtime.Run(0.1f);
    EXPECT_EQ(clicks, "a");
}

TEST_F(Controls, SmallButtonsReachFurtherButNotOverTheirNeighbours) {
    AddButton(canvas, 'a', Vec2(40), {-45, 0});
    Add<Slider>(canvas, {200, 40}, {0, -50});
    AddButton(canvas, 'b', Vec2(40));
    // The last button spans -20 to 20. The tap at 55 is 35 units past its edge and still reaches
    // it; the one at 70 is 50 past and does not. The tap at -45 is only 25 from that button but
    // lies on the first one, which wins. The tap at -50 down lands on the slider, so no button
    // claims it.
    for (const Vec2& offset : {Vec2(55, 0), Vec2(-45, 0), Vec2(0, -50), Vec2(70, 0)}) Tap(kMiddle + offset);
    EXPECT_EQ(clicks, "ba");
}

TEST_F(Controls, AHeldButtonIsAlwaysLetGo) {
    Button& button = AddButton(canvas, 'a');
    button.onRelease.Connect([this] { clicks += 'r'; });
    Press(kMiddle);
    // The button reaches 100 units from its middle, so the finger is well off it at release: it is
    // let go but not clicked.
    MoveBy({400, 0});
    Release();
    EXPECT_EQ(clicks, "r");

    Press(kMiddle);
    runtime.Run(0.2f);
    EXPECT_LT(button.Owner().LocalScale().x, 1);
    // Switching off a held button must undo its press at once, scale included. The real release
    // that follows adds no second 'r'.
    button.SetActive(false);
    EXPECT_EQ(button.Owner().LocalScale(), kOne);
    Release();
    EXPECT_EQ(clicks, "rr");

    button.SetActive(true);
    // The button destroys its own object in the middle of its press. The release is still
    // reported, the click is not, and `button` must not be used after this tap.
    button.onPress.Connect([&] { button.Owner().Destroy(); });
    Tap(kMiddle);
    EXPECT_EQ(clicks, "rrr");
}

TEST_F(Controls, ADragScrollsFlingsAndCancelsTheTap) {
    ScrollView& view = AddScrollView();
    AddButton(view.content, 'a', {400, 3000});
    // The view is 400 tall, so this point is 100 units below its lower edge. The button's 3000
    // units stretch that far, but the view cuts them off and the tap must miss.
    Tap(kMiddle - Vec2(0, 300));
    Press(kMiddle);
    MoveBy({0, 150});
    Release();
    EXPECT_EQ(clicks, "");
    const float atRelease = view.Offset().y;
    EXPECT_GE(atRelease, 150);
    // The finger is up, so any further movement comes from the fling.
    runtime.Run(0.1f);
    EXPECT_GT(view.Offset().y, atRelease);

    // A new press catches the fling, and the offset stands still for as long as the finger rests.
    Press(kMiddle);
    const float caught = view.Offset().y;
    runtime.Run(0.1f);
    EXPECT_EQ(view.Offset().y, caught);
    Release();

    // Neither a drag nor the wheel may move an axis that is switched off.
    view.vertical = false;
    Press(kMiddle);
    MoveBy({0, 150});
    Input::Feed::Wheel(-1);
    Release();
    EXPECT_EQ(view.Offset().y, caught);
}

/// A list on a scroll view whose items are plain boxes named after their index.
RecyclingList& AddNumberedList(ScrollView& view, float itemHeight, float gap) {
    auto& list = view.Owner().Add<RecyclingList>();
    list.itemHeight = itemHeight;
    list.gap = gap;
    list.item = AnyTemplate("Item", [](Object& item) {
        item.Add<Rect>();
        item.Add<Box>();
    });
    // Objects are reused for other indices, so the name is set on each bind; a hit's name then
    // tells which row is shown at that point.
    list.bind = [](Object& item, int index) { item.name = std::to_string(index); };
    return list;
}

TEST_F(Controls, ARecyclingListShowsTheRightRowsWithFewObjects) {
    ScrollView& view = AddScrollView();
    RecyclingList& list = AddNumberedList(view, 100, 0);
    list.SetCount(100);
    list.ScrollToItem(60);
    EXPECT_EQ(HitAt(kMiddle)->name, "60");
    // A view 400 tall shows at most five rows of 100 at a time, which leaves one spare.
    EXPECT_LE(view.content->Owner().ChildCount(), 6);

    list.SetCount(5);
    runtime.Step();
    // Five rows are 500 tall, so the old offset is pulled back to 100. This point is 350 below the
    // view's top, 450 into the content, which is row 4.
    EXPECT_EQ(HitAt(kMiddle - Vec2(0, 150))->name, "4");
}

TEST_F(Controls, ARecyclingGridPlacesItemsInColumnsAndKnowsWhereHiddenOnesGo) {
    ScrollView& view = AddScrollView();
    RecyclingList& grid = AddNumberedList(view, 100, 10);
    grid.columns = 3;
    grid.itemWidth = 120;
    grid.SetCount(1000);
    // Item 601 is in row 200, column 1, as 601 = 200 * 3 + 1, so its neighbours in the same row
    // are 600 and 602.
    grid.ScrollToItem(601);
    runtime.Step();
    EXPECT_EQ(HitAt(kMiddle)->name, "601");
    EXPECT_EQ(HitAt(kMiddle - Vec2(130, 0))->name, "600");
    EXPECT_EQ(HitAt(kMiddle + Vec2(130, 0))->name, "602");
    EXPECT_LE(view.content->Owner().ChildCount(), 18);

    const Vec2 shown = CenterOf(grid.Shown(601));
    EXPECT_VEC2(Vec2(grid.PlaceOf(601)), shown.x, shown.y);
    EXPECT_EQ(grid.Shown(1), nullptr);
    // Item 1 is in the same column 200 rows higher, and each row takes 100 plus the gap of 10. It
    // has no object now, so its place must be computed.
    EXPECT_VEC2(Vec2(grid.PlaceOf(1)), shown.x, shown.y + 200 * 110);
}

TEST_F(Controls, RowsShorterThanAViewThatCentresThemStandInItsMiddle) {
    ScrollView& view = AddScrollView();
    view.centresShortContent = true;
    RecyclingList& grid = AddNumberedList(view, 100, 10);
    grid.columns = 3;
    grid.itemWidth = 120;
    grid.SetCount(6);
    runtime.Step();
    // Two rows and their gaps, 230 units, in a view 400 tall: 85 over them and 85 under.
    const auto rise = [&] { return CenterOf(grid.Shown(1)).y - kMiddle.y; };
    // The first row's centre is 85 + 10 + 50 = 145 below the view's top, which is 55 above its
    // middle.
    EXPECT_NEAR(rise(), 55, 0.5f);
    Press(kMiddle);
    MoveBy({0, 150});
    Release();
    runtime.Run(0.2f);
    EXPECT_NEAR(rise(), 55, 0.5f) << "rows that all show do not scroll";

    grid.SetCount(30);
    runtime.Step();
    // Ten rows no longer fit, so the centring stops: 10 + 50 = 60 below the top is 140 above the
    // middle.
    EXPECT_NEAR(rise(), 140, 0.5f) << "a longer list starts at the view's top";
}

TEST_F(Controls, ASliderReportsEachChangeOnce) {
    auto& slider = Add<Slider>(canvas, {400, 100});
    std::vector<float> values;
    slider.onValueChanged.Connect([&](float value) { values.push_back(value); });
    // 300 of the 400 units lie left of this tap, hence 0.75. Setting the same value again is
    // silent, and 7 is clamped to 1.
    Tap(kMiddle + Vec2(100, 0));
    slider.SetValue(0.75f);
    slider.SetValue(7);
    EXPECT_EQ(values, (std::vector{0.75f, 1.0f}));
}

TEST_F(Controls, TheJoystickFloatsAndRestsWhenHidden) {
    auto& stick = Add<Joystick>(canvas, Vec2(900));
    Press(kMiddle + Vec2(200, 0));
    // The stick centres itself where the finger went down, not in the middle of its area, so half
    // a radius up reads as 0.5.
    MoveBy({0, stick.radius / 2});
    EXPECT_VEC2(stick.Direction(), 0, 0.5f);
    MoveBy({0, 600});
    EXPECT_VEC2(stick.Direction(), 0, 1);
    stick.SetActive(false);
    EXPECT_VEC2(stick.Direction(), 0, 0);
}

TEST_F(Controls, ArrowKeysSteerOnlyAJoystickThatAFingerCouldReach) {
    auto& stick = Add<Joystick>(canvas, Vec2(900));
    Input::Feed::KeyChange(Key::Left, true);
    runtime.Step();
    EXPECT_VEC2(stick.Direction(), -1, 0);
    // The key is still held; the blocker alone brings the stick to rest.
    RectOf(Add<Blocker>(canvas)).Stretch();
    runtime.Step();
    EXPECT_VEC2(stick.Direction(), 0, 0);
}

TEST_F(Controls, TextInputCountsCharactersAndListensOnlyWhileFocused) {
    auto& input = Add<TextInput>(canvas, {400, 130});
    input.maxLength = 4;
    Tap(kMiddle);
    // The '<' is refused and the limit counts characters, not bytes: "Zoëë" is four characters but
    // six bytes in UTF-8.
    Input::Feed::Text("<Zoëëy");
    runtime.Step();
    EXPECT_EQ(input.GetText(), "Zoëë");
    Input::Feed::KeyChange(Key::Backspace, true);
    // Tapping elsewhere ends the focus. The backspace fed before it still takes one letter, while
    // the "x" after it is ignored.
    Tap({10, 10});
    Input::Feed::Text("x");
    runtime.Run(0.1f);
    EXPECT_EQ(input.GetText(), "Zoë");
}

TEST_F(Controls, TappingATextTakesItWholeAndASecondTapLeavesTheCaretAtItsEnd) {
    auto& input = Add<TextInput>(canvas, {400, 130});
    input.SetText("Nina");
    Tap(kMiddle);
    Input::Feed::Text("Tess");
    runtime.Step();
    EXPECT_EQ(input.GetText(), "Tess") << "typing replaces the suggested text";
    Input::Feed::Text("a");
    runtime.Step();
    EXPECT_EQ(input.GetText(), "Tessa");

    Tap({10, 10});
    Tap(kMiddle);
    Input::Feed::KeyChange(Key::Backspace, true);
    runtime.Step();
    Input::Feed::KeyChange(Key::Backspace, false);
    EXPECT_EQ(input.GetText(), "") << "backspace clears the whole text";

    input.SetText("Nina");
    Tap({10, 10});
    Tap(kMiddle);
    Tap(kMiddle);
    Input::Feed::Text("s");
    runtime.Step();
    EXPECT_EQ(input.GetText(), "Ninas") << "after a second tap, typing adds to the end";
}

TEST_F(Controls, InspectionSeesWhatAPlayerWould) {
    Button& button = AddButton(canvas, 'a');
    AddText(button, "<color=red>Go");
    ASSERT_EQ(VisibleItems().size(), 2u);
    EXPECT_EQ(VisibleItems()[1].text, "Go");
    // The text handles no taps itself, but a tap on it reaches the button it lies on.
    EXPECT_TRUE(VisibleItems()[1].tappable);

    auto& dim = Add<DimLayer>(canvas, Vec2(2000));
    dim.hole = RectOf(button);
    EXPECT_FALSE(TapPointOf(button.Owner()));
    dim.tapsGoThroughHole = true;
    EXPECT_TRUE(TapPointOf(button.Owner()));

    button.Owner().Add<Group>().alpha = 0;
    EXPECT_FALSE(IsVisible(button.Owner()));
}

TEST_F(Controls, TheAuditFindsFaultsUnlessTheyAreCovered) {
    AddText(canvas, "Fine", Vec2(kAuto), {0, 600});
    EXPECT_TRUE(AuditLayout().empty());
    AddText(canvas, "Overlapping", Vec2(kAuto), {0, 600});
    AddText(canvas, "Unbreakable", {50, 50}, {0, 300});
    AddText(canvas, "Tiny").SetFontSize(20);
    AddText(canvas, "Off the edge", Vec2(kAuto), {540, -300});
    Add<Button>(canvas, Vec2(200), Vec2(0, -600));
    // Each of the five parts added since the last check counts as one fault; the first text stays
    // fine by itself.
    EXPECT_EQ(AuditLayout().size(), 5u) << testing::PrintToString(AuditLayout());
    RectOf(Add<Blocker>(canvas)).Stretch();
    EXPECT_TRUE(AuditLayout().empty());
}

}  // namespace
}  // namespace wt::ui
