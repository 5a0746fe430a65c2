#include "canvas_fixture.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/geometry/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/bubble.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/audit/pieces.h"
#include "engine/ui/graphics/particles.h"

#include <span>
#include <string_view>

namespace wt::ui {
namespace {

class Audit : public CanvasTest {
protected:
    /// A square picture, as an icon or a portrait is.
    static Image& AddPicture(ObjectArg parent, float side, Vec2 position = Vec2(0)) {
        auto& image = Add<Image>(parent, Vec2(side), position);
        image.sprite = Sprite::FromBitmap(Bitmap(8, 8, kWhite));
        return image;
    }

    /// A button 200 units square that does something.
    Button& AddButton(const char* name, Vec2 position) {
        auto& control = Add<Button>(canvas, {200, 200}, position);
        control.onClick.Connect([] {});
        control.Owner().Add<Box>();
        control.Owner().name = name;
        return control;
    }

    /// A grid of cells 200 units square, 210 apart, in four columns.
    static Layout& AddGrid(ObjectArg parent) {
        auto& grid = Add<Layout>(parent);
        grid.kind = Layout::Kind::Grid;
        grid.columns = 4;
        grid.cell = Vec2(200);
        grid.gap = Vec2(10);
        return grid;
    }

    static std::string Faults() { return testing::PrintToString(AuditLayout()); }
    static bool HasFault(std::string_view part) {
        const std::vector<std::string> faults = AuditLayout();
        return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.find(part) != fault.npos; });
    }
};

TEST_F(Audit, TextMayNotLieOverOrUnderAPicture) {
    struct Case {
        const char* words;
        Vec2 position;  // Of the text, from the middle of a picture 300 units wide.
        bool textFirst;
        bool fault;
    };
    const Case cases[] = {
        {"Relic Of The Pass", {0, 0}, false, true},  // a name printed over the picture
        {"Relic Of The Pass", {0, 0}, true, true},   // a name that the picture hides
        {"x500", {110, -125}, false, true},          // a bare count in its corner: it needs a chip of its own
        {"Lv.12", {110, -125}, false, true},        {"x500", {0, 0}, false, true},  // a count across its middle
        {"Ride", {110, -125}, false, true},         {"Below it", {0, -190}, false, false},
    };
    for (const Case& c : cases) {
        Object& group = AddRect(canvas, Vec2(1080)).Owner();
        if (c.textFirst) AddText(group, c.words, Vec2(kAuto), c.position);
        AddPicture(group, 300);
        if (!c.textFirst) AddText(group, c.words, Vec2(kAuto), c.position);
        EXPECT_EQ(!AuditLayout().empty(), c.fault)
            << c.words << " at " << c.position.x << "," << c.position.y << Faults();
        group.Destroy();
        runtime.Step();
    }
}

TEST_F(Audit, APlateGlowOrFaceUnderTheTextKeepsItApartFromThePicture) {
    AddPicture(canvas, 300);
    Image& glow = AddPicture(canvas, 600);
    glow.decoration = true;
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    Text& name = AddText(canvas, "Relic Of The Pass", Vec2(kAuto), {0, 100});
    ASSERT_FALSE(AuditLayout().empty());
    auto& badge = Add<Box>(canvas, {500, 100}, {0, 100});
    name.Owner().SetParent(&badge.Owner(), Keep::WorldPose);
    EXPECT_TRUE(AuditLayout().empty()) << "a badge drawn between them hides the picture" << Faults();

    Rect& card = AddRect(canvas, {400, 600}, {0, -600});
    AddPicture(card, 400).Owner().Get<Rect>().Stretch();
    AddText(card, "+750", Vec2(kAuto), {0, 60});
    AddText(card, "Reward", Vec2(kAuto), {0, -60});
    EXPECT_TRUE(AuditLayout().empty()) << "a picture that fills the card is its face" << Faults();
}

TEST_F(Audit, ACountsBadgeKeepsToTheEdgeOfItsPicture) {
    struct Case {
        const char* what;
        Vec2 size;      // Of the badge.
        float y;        // Of the badge's middle, from the middle of a picture 300 units high.
        bool ownFrame;  // The badge in a frame of its own beside the picture's, as a tile lays them.
        bool fault;
    };
    const Case cases[] = {
        {"on its foot", {160, 60}, -150, false, false},
        {"across its lower half", {160, 60}, -30, false, true},
        {"across its lower half, in a frame of its own", {260, 60}, -30, true, true},
        {"wider than the picture, under its foot", {360, 60}, -170, true, false},
        {"a cover over the whole picture", {320, 320}, 0, false, false},
    };
    for (const Case& c : cases) {
        Object& tile = AddRect(canvas, Vec2(600)).Owner();
        AddPicture(AddRect(tile, Vec2(300)), 300);
        auto& badge = Add<Box>(c.ownFrame ? AddRect(tile, Vec2(300)).Owner() : tile.Child(0), c.size, {0, c.y});
        AddText(badge, "x99999");
        EXPECT_EQ(HasFault("covers the middle of the picture"), c.fault) << c.what << Faults();
        tile.Destroy();
        runtime.Step();
    }
}

TEST_F(Audit, APagesTitleMayNotPeekOutRoundTheRibbonOfAWindowOverIt) {
    auto& banner = Add<Box>(canvas, {700, 116}, {0, 700});
    Text& title = AddText(banner, "Tower of Legendary");
    title.SetFontSize(60);
    auto& window = Add<Box>(canvas, {900, 1200}, {0, 0});
    // The window's ribbon stands out over its top edge, on the page's.
    auto& ribbon = Add<Box>(window, {300, 116}, {0, 690});
    AddText(ribbon, "Floors");
    EXPECT_TRUE(HasFault("\"Tower of Legendary\" is cut by the edge of")) << Faults();

    RectOf(ribbon).SetSize({800, 116});
    EXPECT_FALSE(HasFault("is cut by the edge of")) << "a ribbon that hides the title whole" << Faults();
    RectOf(ribbon).SetSize({300, 116});
    banner.Owner().GetOrAdd<Group>().alpha = 0;
    EXPECT_FALSE(HasFault("is cut by the edge of")) << "a title that gives way to the ribbon" << Faults();
    banner.Owner().Get<Group>().alpha = 1;
    title.SetFontSize(36);
    EXPECT_FALSE(HasFault("is cut by the edge of")) << "words of the page, not its title" << Faults();

    // A mark as large as a banner's words reads as a heading on no ribbon of its own, as the one between two teams.
    Text& mark = AddText(canvas, "VS", {400, 120}, {150, 700});
    mark.Owner().SetSiblingIndex(0);  // Under the window.
    mark.SetFontSize(96);
    EXPECT_TRUE(HasFault("\"VS\" is cut by the edge of")) << Faults();
    mark.SetFontSize(60);
    EXPECT_FALSE(HasFault("is cut by the edge of")) << "words of that size need a ribbon to be a title" << Faults();
}

// The names of a row of tiles show at one size: one that shrinks to fit its tile reads as less than its neighbours.
TEST_F(Audit, AButtonOverTheWorldUnderAPopupShowsWholeOrNotAtAllBesideItsPanel) {
    // A side button's label, and the popup's panel over it behind the dim.
    auto& page = Add<Box>(canvas, {200, 200}, {-440, 300});
    page.SetEnabled(false);
    Button& control = AddButton("Trophies", {-440, 300});
    auto& button = control.Owner().Get<Box>();
    Text& label = AddText(button, "Trophies", {148, 40}, {0, -50});
    label.SetFontSize(34);
    auto& dim = Add<Box>(canvas);
    RectOf(dim).Stretch();
    dim.color = kBlack.WithAlpha(0.6f);
    auto& panel = Add<Box>(canvas, {910, 900});
    const struct {
        float width;  // Of the panel, whose middle is the screen's.
        bool fault;
    } cases[] = {
        {910, true},    // Its side runs through the word.
        {700, false},   // Clear of the column.
        {1080, false},  // Over all of it.
    };
    for (const auto& c : cases) {
        RectOf(panel).SetSize({c.width, 900});
        EXPECT_EQ(HasFault("\"Trophies\" peeks out beside"), c.fault) << c.width << Faults();
    }
    RectOf(panel).SetSize({910, 900});
    button.Owner().GetOrAdd<Group>().alpha = 0;
    EXPECT_FALSE(HasFault("peeks out beside")) << "a label that gives way to the popup" << Faults();
    button.Owner().Get<Group>().alpha = 1;
    page.SetEnabled(true);
    EXPECT_FALSE(HasFault("peeks out beside")) << "a button on a panel of the page reads as the page" << Faults();
    page.SetEnabled(false);
    dim.Owner().Destroy();
    runtime.Step();
    EXPECT_FALSE(HasFault("peeks out beside")) << "the parts of one screen" << Faults();
}

TEST_F(Audit, ANameIsNotFittedSmallerThanTheOthersOfItsRow) {
    auto& panel = Add<Box>(canvas, {1000, 800});
    std::vector<Text*> names;
    for (const auto& [words, x] : {std::pair{"Coin", -300.0f}, {"Furnascarab", 0.0f}, {"Relic", 300.0f}}) {
        Text& name = AddText(AddRect(panel, {300, 200}, {x, 0}), words, {280, 50});
        name.SetFontSize(34);
        name.Owner().name = "Name";
        names.push_back(&name);
    }
    Text& longest = *names[1];
    const Vec2 narrow(0.9f * longest.LongestWordWidth(), 50);
    RectOf(longest).SetSize(narrow);
    runtime.Step();
    EXPECT_TRUE(HasFault("\"Furnascarab\" is fitted smaller than the others of its row")) << Faults();

    RectOf(longest).SetSize({longest.LongestWordWidth(), 50});
    EXPECT_TRUE(AuditLayout().empty()) << "its longest word fits at its own size" << Faults();

    RectOf(longest).SetSize(narrow);
    RectOf(*longest.Owner().Parent()).SetAnchoredPosition({0, -250});
    EXPECT_TRUE(AuditLayout().empty()) << "alone in the next row" << Faults();
}

TEST_F(Audit, NoMoreThanASliverOfAPicturePeeksInAtTheScreensEdge) {
    struct Case {
        float x;  // Of a picture 200 units wide, from the screen's middle; its edge is at 540.
        bool fault;
    };
    const Case cases[] = {{-520, false}, {-600, true}, {-700, false}};
    for (const Case& c : cases) {
        Image& picture = AddPicture(canvas, 200, {c.x, 0});
        EXPECT_EQ(HasFault("only a sliver"), c.fault) << c.x << Faults();
        picture.Owner().Destroy();
        runtime.Step();
    }
    // A list's mask cuts its rows as they scroll; that is no stray shape.
    ScrollView& list = AddScrollView();
    RectOf(list).SetAnchoredPosition({-500, 0});
    AddPicture(*list.content, 200, {-100, 0});
    EXPECT_FALSE(HasFault("only a sliver")) << Faults();
}

TEST_F(Audit, AButtonsLabelMayNotLieUnderAnotherControl) {
    auto& button = Add<Button>(canvas, {300, 150});
    button.onClick.Connect([] {});
    AddText(button, "Settings", Vec2(kAuto), {0, -40});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    auto& counter = Add<Button>(canvas, {400, 60}, {-230, -40});
    counter.onClick.Connect([] {});
    EXPECT_TRUE(HasFault("the label \"Settings\" lies under")) << Faults();

    counter.Owner().Destroy();
    runtime.Step();
    auto& message = Add<Box>(canvas, {400, 60}, {-230, -40});
    message.blocksHits = false;
    EXPECT_TRUE(AuditLayout().empty()) << "a passing message lets taps through" << Faults();

    RectOf(Add<Blocker>(canvas)).Stretch();
    EXPECT_TRUE(AuditLayout().empty()) << "a popup's blocker hides the whole button" << Faults();
}

// A popup's button that lies on a button or a counter of the screen behind reads as one with it, dimmed or not.
TEST_F(Audit, APopupsButtonMayNotLieOnTheCountersAndButtonsBehindIt) {
    auto& counter = Add<Box>(canvas, {300, 100}, {300, 800});
    counter.Owner().name = "Diamonds";
    AddPicture(counter, 80, {-100, 0});
    AddText(counter, "5,000", Vec2(kAuto), {40, 0});
    AddButton("Upgrade", {440, 300});
    auto& dim = Add<Box>(canvas);
    RectOf(dim).Stretch();
    dim.color = kBlack.WithAlpha(0.75f);
    auto& panel = Add<Box>(canvas, {700, 900});
    auto& close = Add<Button>(panel, {200, 200});
    close.onClick.Connect([] {});
    close.Owner().Add<Box>();
    close.Owner().name = "Close";
    const struct {
        Vec2 position;  // Of the close button on the panel.
        const char* fault;
    } cases[] = {
        {{150, 300}, nullptr},
        {{380, 780}, "Canvas/Item3/Close: the button lies on Canvas/Diamonds"},
        {{100, 800}, "Canvas/Item3/Close: the button lies on Canvas/Diamonds"},  // Over the icon, by the number.
        {{330, 360}, "Canvas/Item3/Close: the button lies on Canvas/Upgrade"},
        {{440, 300}, nullptr},  // Over the whole of it, standing in for it.
    };
    for (const auto& c : cases) {
        RectOf(close.Owner()).SetAnchoredPosition(c.position);
        if (c.fault) {
            EXPECT_TRUE(HasFault(c.fault)) << c.fault << Faults();
        } else {
            EXPECT_FALSE(HasFault("the button lies on")) << c.position.x << "," << c.position.y << Faults();
        }
    }
    RectOf(close.Owner()).SetAnchoredPosition({330, 360});
    dim.color = kBlack;
    EXPECT_FALSE(HasFault("the button lies on")) << "a page hides what it comes over" << Faults();
    dim.Owner().Destroy();
    runtime.Step();
    EXPECT_FALSE(HasFault("the button lies on")) << "the parts of one screen" << Faults();
}

TEST_F(Audit, TextMayNotLieAcrossTheRimOfARoundIconOrDisc) {
    // A round icon leaves its corners bare, which a word may cross, but not its rim.
    constexpr int kSide = 16;
    Bitmap round(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (glm::length(Vec2(x, y) + 0.5f - Vec2(kSide / 2)) < kSide / 2) round.Set(x, y, kWhite);
        }
    }
    auto& coin = AddPicture(canvas, 200);
    coin.sprite = Sprite::FromBitmap(round);
    Text& count = AddText(canvas, "Limit", Vec2(kAuto), {0, -95});
    EXPECT_TRUE(HasFault("\"Limit\" lies over the picture")) << Faults();
    RectOf(count).SetAnchoredPosition({110, -110});
    EXPECT_TRUE(AuditLayout().empty()) << "a bare corner" << Faults();
    count.SetText("300");
    coin.Owner().Destroy();
    runtime.Step();

    auto& disc = Add<Box>(canvas, Vec2(200));
    disc.radius = 100;
    RectOf(count).SetAnchoredPosition({0, -100});
    count.Owner().MoveToLast();
    EXPECT_TRUE(HasFault("lies across the rim of")) << Faults();
    auto& badge = Add<Box>(canvas, {200, 70}, {0, -100});
    badge.radius = 35;
    count.Owner().SetParent(&badge.Owner(), Keep::WorldPose);
    EXPECT_TRUE(AuditLayout().empty()) << "a badge of its own" << Faults();
    badge.Owner().Destroy();
    runtime.Step();

    // A round button may wear its label across its foot, as long as the label is no wider than it.
    auto& button = disc.Owner().Add<Button>();
    button.onClick.Connect([] {});
    Text& label = AddText(disc, "Enter", Vec2(kAuto), {0, -90});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
    label.SetText("Next pit, now");
    EXPECT_TRUE(HasFault("is wider than its button")) << Faults();
}

TEST_F(Audit, AListRowMayNotBeCutJustAboveARowPinnedUnderTheList) {
    constexpr float kRow = 100;
    auto& panel = Add<Box>(canvas, {500, 700});
    auto& view = Add<ScrollView>(panel, {400, 450}, {0, 100});
    view.Owner().Add<Mask>();
    view.SetContent(AddRect(view));
    RectOf(*view.content).SetHeight(10 * kRow);
    // From the content's middle: the first row lies a gap of 10 below its top.
    for (int row = 0; row < 10; ++row) Add<Box>(*view.content, {400, kRow - 10}, {0, 4.5f * kRow - row * kRow});
    auto& pinned = Add<Box>(panel, {400, kRow - 10}, {0, -190});
    runtime.Step();
    EXPECT_TRUE(HasFault("is cut off by the end of its list, just above")) << Faults();

    RectOf(view).SetSize({400, 400});
    RectOf(view).SetAnchoredPosition({0, 125});
    EXPECT_TRUE(AuditLayout().empty()) << "the list ends between two rows" << Faults();

    RectOf(view).SetSize({400, 450});
    RectOf(view).SetAnchoredPosition({0, 100});
    pinned.Owner().SetParent(&canvas.Owner(), Keep::WorldPose);
    EXPECT_TRUE(AuditLayout().empty()) << "a button beyond the list's panel is apart from its rows" << Faults();
}

// Three rows of two places, of which the list's foot cuts the last: cut, it must show something, as a monster's
// picture, or the list reads as cut by its panel with nothing more to scroll to.
TEST_F(Audit, AListsFootCutsNoRowOfEmptyPlaces) {
    constexpr float kRow = 200;
    auto& panel = Add<Box>(canvas, {500, 700});
    auto& view = Add<ScrollView>(panel, {400, 500});
    view.Owner().Add<Mask>();
    auto& grid = Add<Layout>(view);
    grid.kind = Layout::Kind::Grid;
    grid.columns = 2;
    grid.cell = Vec2(kRow - 10);
    grid.gap = Vec2(10);
    view.SetContent(RectOf(grid));
    std::vector<Object*> places;
    for (int i = 0; i < 6; ++i) places.push_back(&Add<Box>(grid).Owner());
    for (int i = 0; i < 3; ++i) AddPicture(*places[i], 100);
    runtime.Step();
    EXPECT_TRUE(HasFault("a row of empty places is cut by the foot of the list")) << Faults();

    AddPicture(*places[4], 100);
    EXPECT_TRUE(AuditLayout().empty()) << "a monster in the cut row: there is more to scroll to" << Faults();

    places[4]->Find("Item0")->SetActive(false);
    RectOf(view).SetSize({400, 600});
    EXPECT_TRUE(AuditLayout().empty()) << "the list shows its empty places whole" << Faults();
}

TEST_F(Audit, AGridInAWidePanelLeavesNoBareMarginWiderThanHalfACell) {
    const auto grid = [&](ObjectArg parent, int count, float cell = 200) -> Layout& {
        auto& layout = Add<Layout>(parent);
        layout.kind = Layout::Kind::Grid;
        layout.columns = 3;
        layout.cell = Vec2(cell);
        layout.gap = Vec2(10);
        for (int i = 0; i < count; ++i) Add<Box>(layout);
        return layout;
    };
    auto& panel = Add<Box>(canvas, {1000, 600});
    Layout& cards = grid(panel, 6);
    runtime.Step();
    EXPECT_TRUE(HasFault("bare on each side of its panel")) << Faults();

    cards.widens = true;
    RectOf(cards).SetSize({960, kAuto});
    EXPECT_TRUE(AuditLayout().empty()) << "four cards a line leave 85 units either side" << Faults();

    cards.Owner().SetActive(false);
    Layout& line = grid(panel, 3);
    EXPECT_TRUE(AuditLayout().empty()) << "a lone line of cards may lie in the middle" << Faults();

    line.Owner().SetActive(false);
    RectOf(panel).SetSize({600, 600});
    grid(panel, 6, 100);
    EXPECT_TRUE(AuditLayout().empty()) << "a grid on a narrow plate, as on a button, has its own margins" << Faults();
}

// Cells of 200 units, 210 apart, in four columns, in the middle of a wide panel 1100 units tall.
TEST_F(Audit, AGridsPanelKeepsNoRoomForAnotherRowBareUnderIt) {
    auto& panel = Add<Box>(canvas, {1000, 1100});
    auto& grid = AddGrid(panel);
    const struct {
        int cells;
        bool fault;
        const char* what;
    } cases[] = {
        {8, true, "two rows leave 345 units under them"},
        {12, true, "three rows leave 240"},
        {16, false, "four rows leave 135, short of another row"},
    };
    for (const auto& c : cases) {
        while (std::ssize(grid.Owner().Children()) < c.cells) Add<Box>(grid);
        runtime.Step();
        EXPECT_EQ(HasFault("runs on bare"), c.fault) << c.what << Faults();
    }
    const auto children = grid.Owner().Children();
    for (auto child = children.end() - 8; child != children.end(); ++child) (*child)->Destroy();
    Add<Box>(panel, {400, 130}, {0, -450}).Owner().Add<Button>().onClick.Connect([] {});
    runtime.Step();
    EXPECT_FALSE(HasFault("runs on bare")) << "a button at the panel's foot under the rows" << Faults();
    RectOf(panel).SetSize({600, 1100});
    EXPECT_FALSE(HasFault("runs on bare")) << "a narrow plate, as a card is, has its own margins" << Faults();
}

// Four rows of cells 200 units square, 210 apart, in a wide panel 1000 units tall: 170 units short of a fifth row.
TEST_F(Audit, RowsShortOfFillingTheirPanelShareTheRoomAboveAndBelow) {
    auto& panel = Add<Box>(canvas, {1000, 1000});
    auto& grid = AddGrid(panel);
    for (int i = 0; i < 16; ++i) Add<Box>(grid);
    const struct {
        float rise;  // Of the rows from the panel's middle.
        bool heading;
        bool fault;
        const char* what;
    } cases[] = {
        {80, false, true, "at the top, 165 units bare under them"},
        {0, false, false, "in the middle"},
        {-40, true, false, "under a heading, as far from it as from the foot"},
        {40, true, true, "against the heading"},
    };
    for (const auto& c : cases) {
        RectOf(grid).SetAnchoredPosition({0, c.rise});
        Object* heading = c.heading ? &Add<Box>(panel, {600, 40}, {0, 475}).Owner() : nullptr;
        runtime.Step();
        EXPECT_EQ(HasFault("keep to the top"), c.fault) << c.what << Faults();
        if (heading) heading->Destroy();
    }
}

TEST_F(Audit, AWindowsCloseButtonKeepsInsideItsPanel) {
    const auto addClose = [](ObjectArg parent, Vec2 position) {
        auto& close = Add<Button>(parent, Vec2(112), position);
        close.onClick.Connect([] {});
        close.Owner().Add<Box>();
        close.Owner().name = "Close";
        return &close.Owner();
    };
    auto& panel = Add<Box>(canvas, {800, 600});
    const struct {
        Vec2 position;  // Of the button's middle, from the panel's.
        bool fault;
        const char* what;
    } cases[] = {
        {{324, 224}, false, "in the top right corner"},
        {{360, 280}, true, "on the corner, half out"},
        {{416, 336}, true, "off the corner"},
    };
    for (const auto& c : cases) {
        Object* close = addClose(panel, c.position);
        EXPECT_EQ(HasFault("reaches out of its panel"), c.fault) << c.what << Faults();
        close->Destroy();
        runtime.Step();
    }
    panel.Owner().Destroy();
    auto& page = Add<Box>(canvas);
    RectOf(page).Stretch();
    addClose(page, {460, 850});
    EXPECT_FALSE(HasFault("reaches out of its panel")) << "a page's own, in the screen's corner" << Faults();
}

TEST_F(Audit, APanelsButtonMayNotLieFarBelowItsContent) {
    auto& panel = Add<Box>(canvas, {800, 700});
    AddPicture(panel, 200, {0, 150});
    Text& name = AddText(panel, "Coin", Vec2(kAuto), {0, 20});
    auto& button = Add<Box>(panel, {400, 130}, {0, -250});
    button.Owner().Add<Button>().onClick.Connect([] {});
    EXPECT_TRUE(HasFault("an empty band of")) << Faults();

    RectOf(name).SetAnchoredPosition({0, -130});
    EXPECT_TRUE(AuditLayout().empty()) << "the name sits just over the button" << Faults();

    // A button high in its panel, as a close button is, has no band over it to speak of.
    RectOf(name).SetAnchoredPosition({0, 20});
    RectOf(button).SetAnchoredPosition({0, 270});
    RectOf(button).SetSize({130, 130});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
}

// A page laid out for a shorter screen leaves its wallpaper bare in a taller one: between its parts, or under them.
TEST_F(Audit, APageOverTheWholeScreenLeavesNoWideBandOfItsWallpaper) {
    auto& wallpaper = Add<Box>(canvas);
    RectOf(wallpaper).Stretch();
    AddPicture(wallpaper, 200, {0, -600});  // a paw of its pattern, which fills nothing
    auto& header = Add<Box>(canvas, {1000, 160}, {0, 860});
    auto& panel = Add<Box>(canvas, {1000, 400}, {0, 400});
    EXPECT_TRUE(AuditLayout().empty()) << "a picture with nothing to tap" << Faults();
    Add<Box>(panel, {300, 130}).Owner().Add<Button>().onClick.Connect([] {});
    EXPECT_TRUE(HasFault("bare band of 1160 units under")) << Faults();

    auto& buttons = Add<Box>(canvas, {1000, 150}, {0, -800});
    EXPECT_TRUE(HasFault("bare band of 925 units between")) << Faults();

    RectOf(panel).SetSize({1000, 1200});
    RectOf(panel).SetAnchoredPosition({0, -100});
    EXPECT_TRUE(AuditLayout().empty()) << "the panel takes the room" << Faults();

    // A window held in the middle of its wallpaper is framed by it, but one that starts at the top has run out.
    for (Object* part : {&header.Owner(), &buttons.Owner()}) part->Destroy();
    runtime.Step();
    RectOf(panel).SetAnchoredPosition({0, 0});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
    RectOf(panel).SetAnchoredPosition({0, 340});
    EXPECT_TRUE(HasFault("bare band of 700 units under")) << Faults();

    // Over a dimmed screen, what lies around a window is the screen under it, not a bare page.
    RectOf(panel).SetSize({1000, 400});
    RectOf(panel).SetAnchoredPosition({0, 400});
    wallpaper.Owner().Destroy();
    runtime.Step();
    RectOf(Add<DimLayer>(canvas)).Stretch();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
}

TEST_F(Audit, AButtonUnderAPanelOnABarePageStaysByIt) {
    RectOf(Add<Box>(canvas)).Stretch();
    Add<Box>(canvas, {1000, 800}, {0, 100});
    auto& button = Add<Box>(canvas, {400, 130}, {0, -685});
    button.Owner().Add<Button>().onClick.Connect([] {});
    EXPECT_TRUE(HasFault("floats 320 units under")) << Faults();

    RectOf(button).SetAnchoredPosition({0, -405});
    EXPECT_TRUE(AuditLayout().empty()) << "40 units under the panel" << Faults();

    RectOf(button).SetAnchoredPosition({0, -685});
    auto& counter = Add<Box>(canvas, {300, 100}, {0, -460});
    EXPECT_TRUE(AuditLayout().empty()) << "a part of the page between them" << Faults();
    Add<Box>(canvas, {500, 100}, {0, 800});
    Add<Box>(canvas, {300, 130}, {0, 450}).Owner().Add<Button>().onClick.Connect([] {});
    EXPECT_FALSE(HasFault("floats")) << "a counter 235 units over a button is no panel" << Faults();

    counter.Owner().Destroy();
    auto& window = Add<Box>(canvas, {600, 400}, {0, -300});
    button.Owner().SetParent(&window.Owner(), Keep::WorldPose);
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "a window's own button, though it sticks out of it" << Faults();
}

TEST_F(Audit, NamePlatesKeepApart) {
    auto& shop = Add<Box>(canvas, {200, 70}, {-100, 0});
    AddText(shop, "Shop");
    auto& market = Add<Box>(canvas, {240, 70}, {122, 0});
    AddText(market, "Market");
    EXPECT_TRUE(HasFault("the name plate touches")) << "end to end" << Faults();

    RectOf(market).SetAnchoredPosition({160, 0});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    // A badge on a plate of its own, as a day's chip on its card, is part of the card.
    auto& badge = Add<Box>(market, {120, 50}, {0, 60});
    AddText(badge, "Day 1");
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
}

/// A case of a table that moves one figure or label to `at` and expects the audit to find a fault there or not.
struct Placing {
    Vec3 at;
    bool fault;
    const char* what;
};

/// A camera 10 units behind the origin, looking along +z, with world labels and marked things before it.
class WorldAudit : public Audit {
protected:
    WorldAudit() {
        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 0, -10});
        eye.Add<Camera>();
    }

    /// A label of 40 units, whose canvas unit is `scale` world units.
    Object& AddLabel(std::string words, Vec3 position, float scale = 0.008f) {
        Object& tag = Object::Create("Tag");
        tag.SetPosition(position);
        tag.SetLocalScale(scale);
        tag.Add<Rect>().SetSize({400, 80});
        tag.Add<WorldCanvas>();
        Text& text = AddText(tag, std::move(words), {400, 80});
        text.SetFontSize(40);
        runtime.Step();
        return tag;
    }

    /// Moves `moved` to each case's place and expects `fault` to be found there or not, as the case says.
    void ExpectPlacings(Object& moved, std::span<const Placing> cases, std::string_view fault) {
        for (const Placing& c : cases) {
            moved.SetPosition(c.at);
            runtime.Step();
            EXPECT_EQ(HasFault(fault), c.fault) << c.what << Faults();
        }
    }

    /// A body with a posed box of a unit on each side for its model.
    static Object& AddFigure(const char* name, Vec3 at) {
        Object& body = Object::Create(name);
        body.SetPosition(at);
        body.AddChild("Model").Add<MeshRenderer>(Share(Primitives::Box())).joints = {Mat4(1)};
        return body;
    }
};

TEST_F(WorldAudit, WorldLabelsAreReadableAndApart) {
    AddLabel("Otto", {-2, 0, 0});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    Object& far = AddLabel("Card Duel", {2, 0, 30});
    EXPECT_TRUE(HasFault("\"Card Duel\" is only")) << Faults();
    far.Get<WorldCanvas>().leastTextUnits = 30;
    EXPECT_TRUE(AuditLayout().empty()) << "a far label grows to stay readable" << Faults();

    Object& near = AddLabel("Harper", {-1.8f, 0.05f, 0.5f});
    EXPECT_TRUE(HasFault("touches the world label")) << Faults();

    // One just above another: apart, until their outlines run together.
    near.SetPosition({-2, 0.3f, 0});
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
    for (Text* text : near.FindAllInChildren<Text>()) text->outlineWidth = 0.18f;
    EXPECT_TRUE(HasFault("touches the world label")) << Faults();
}

TEST_F(WorldAudit, ASignWhoseWordsShowIsNotCutByTheScreensEdge) {
    Object& sign = AddLabel("Fly!", {0, 0, 0});
    Add<Box>(sign, {400, 600}).Owner().SetSiblingIndex(0);  // The card behind the words.
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
    sign.SetPosition({0, 4.2f, 0});
    runtime.Step();
    EXPECT_TRUE(HasFault("Tag: its board is cut by the screen's edge")) << Faults();
    EXPECT_EQ(AuditLayout().size(), 1u) << "the words show whole" << Faults();
}

TEST_F(WorldAudit, BurstsAreDrawnBehindWorldLabels) {
    Object& tag = AddLabel("-39", {0, 0, 0});
    Object& burst = Object::Create("Burst");
    burst.SetPosition({0, 0, -1});  // Nearer, so drawn later among equals.
    auto& flash = burst.Add<ParticleSystem>(
        ParticleSettings{.burst = 8, .lifetime = 5, .speed = 0, .size = 0.5f, .alwaysOnTop = true});
    flash.Play();
    runtime.Step();
    ASSERT_GT(flash.ParticleCount(), 0);
    EXPECT_TRUE(HasFault("Burst: is drawn over the world label Tag")) << Faults();
    tag.Get<WorldCanvas>().sortingOrder = 1;
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
}

TEST_F(Audit, ConfettiFallsBehindWordsPicturesAndWhatACameraShows) {
    const auto shower = [&] {
        auto& paper = Add<Particles>(canvas, {600, 600});
        paper.burst = 200;
        paper.speed = {0, 1};
        paper.gravity = 0;
        paper.seconds = {5, 6};
        return &paper;
    };
    Particles* behind = shower();
    AddText(canvas, "Congratulations!");
    AddPicture(canvas, 200, {0, -200});
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    behind->Owner().Destroy();
    shower();
    runtime.Step();
    EXPECT_TRUE(HasFault(": lies over Canvas/Item")) << Faults();
}

TEST_F(WorldAudit, AWorldLabelIsNotCutByTheInterface) {
    Object& tag = AddLabel("Monster Sort", {0, 0, 0});
    auto& bar = Add<Button>(canvas, {400, 200}, {300, 0});
    bar.onClick.Connect([] {});
    bar.Owner().Add<Box>();
    EXPECT_TRUE(HasFault("is cut by")) << Faults();
    RectOf(bar).SetSize({1080, 400});
    RectOf(bar).SetAnchoredPosition({0, 0});
    EXPECT_TRUE(AuditLayout().empty()) << "a sign wholly under a bar is hidden like the rest of the world" << Faults();
    tag.Get<WorldCanvas>().movesClearOfInterface = true;
    EXPECT_TRUE(HasFault("Tag/Item0: is hidden under")) << "a name tag that should have moved out" << Faults();
}

// Behind a popup the world's words show dimmed; where the popup's panel or ribbon cuts one, stray letters peek out.
TEST_F(WorldAudit, AWorldLabelUnderAPopupShowsWholeOrNotAtAll) {
    AddLabel("Card Duel", {0, 0, 0});
    auto& dim = Add<Box>(canvas);
    RectOf(dim).Stretch();
    dim.color = kBlack.WithAlpha(0.75f);
    auto& ribbon = Add<Box>(canvas, {400, 120}, {300, 0});
    ribbon.Owner().name = "Ribbon";
    EXPECT_TRUE(HasFault("\"Card Duel\" peeks out round Canvas/Ribbon")) << Faults();
    RectOf(ribbon).SetSize({1000, 120});
    EXPECT_FALSE(HasFault("peeks out")) << "a ribbon over the whole label hides it" << Faults();
    RectOf(ribbon).SetSize({400, 120});
    dim.color = kBlack;
    EXPECT_FALSE(HasFault("peeks out")) << "a page hides the world" << Faults();
}

TEST_F(WorldAudit, AWorldLabelKeepsClearOfWordsOverTheWorldAndAFightersOfTheControls) {
    Object& sign = AddLabel("Climb!", {0, 0, 0});
    const Area tag = audit::CollectWorldLabels().pieces.at(0).area;
    const float middle = (tag.min.y + tag.max.y) / 2 - 960;
    auto& dim = Add<Box>(canvas);
    RectOf(dim).Stretch();
    dim.color = kBlack.WithAlpha(0.6f);
    Text& title = AddText(canvas, "Wipeout!", Vec2(kAuto), {0, tag.max.y - 960 + 60});
    title.SetFontSize(170);
    title.Owner().name = "Title";
    EXPECT_TRUE(HasFault("Title: the world label Tag comes within"))
        << "words over the world, under their dim" << Faults();
    RectOf(title).SetAnchoredPosition({0, middle + 300});
    EXPECT_FALSE(HasFault("comes within")) << Faults();
    AddText(canvas, "Revive", Vec2(kAuto), {0, tag.max.y - 960 + 5}).Owner().name = "Revive";
    EXPECT_FALSE(HasFault("comes within")) << "a control's words beside a sign" << Faults();

    dim.Owner().Destroy();
    runtime.Step();
    sign.Get<WorldCanvas>().keepsOffFigures = true;
    EXPECT_TRUE(HasFault("Revive: the world label Tag lies on it")) << "a fighter's label on the controls" << Faults();
    sign.Get<WorldCanvas>().keepsOffFigures = false;
    EXPECT_FALSE(HasFault("lies on it")) << "a sign by a control's words" << Faults();
    sign.Get<WorldCanvas>().passes = true;
    EXPECT_TRUE(HasFault("Revive: the world label Tag lies on it")) << "a number from a hit on a mark" << Faults();
}

// A name beside a side button's label, on its line and nearer than the label is high, reads as more words of it, as
// "Trophies Bosun Barney" did.
TEST_F(WorldAudit, ANameKeepsALabelsHeightFromASideButtonsLabelOnItsLine) {
    AddLabel("Bosun Barney", {0, 0, 0});
    const Area tag = audit::CollectWorldLabels().pieces.at(0).area;
    const Vec2 middle = MiddleOf(tag) - Vec2(540, 960);
    Button& control = AddButton("Trophies", Vec2(0));
    Text& label = AddText(control.Owner().Get<Box>(), "Trophies", {200, 40}, {0, -50});
    label.SetFontSize(34);
    label.align = {1, 0.5f};  // Its letters end where its button does.
    const struct {
        float apart;  // Units between the two texts' letters.
        float above;  // Units by which the label's line lies over the name's.
        bool fault;
    } cases[] = {{10, 0, true}, {10, 12, true}, {80, 0, false}, {10, 60, false}};
    for (const auto& c : cases) {
        RectOf(control).SetAnchoredPosition(
            {middle.x - (tag.max.x - tag.min.x) / 2 - c.apart - 74, middle.y + 50 + c.above});
        runtime.Step();
        EXPECT_EQ(HasFault("Trophies/Item0: the world label Tag reads on one line with it"), c.fault)
            << c.apart << " apart, " << c.above << " above" << Faults();
    }
}

// A bar of dark glass over the scene lets the world's words show through, where they read as a part of the bar.
TEST_F(WorldAudit, AWorldLabelMayNotShowThroughAGlassBar) {
    Object& tag = AddLabel("Exit", {0, 0, 0});
    auto& bar = Add<Box>(canvas, {1080, 200});
    bar.color = kBlack.WithAlpha(0.62f);
    runtime.Step();
    EXPECT_TRUE(HasFault("Tag/Item0: shows through Canvas/Item")) << Faults();
    tag.Find("Item0")->Get<Text>().color.a = 0.3f;
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "words on their way out under the bar" << Faults();
    tag.Find("Item0")->Get<Text>().color.a = 1;
    bar.color.a = 1;
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "a solid bar hides the words like the rest of the world" << Faults();
}

TEST_F(WorldAudit, ASignsWordsShowOverTheirPost) {
    Object& sign = AddLabel("East to Tilly", {0, 0, 0});
    Object& words = *sign.Find("Item0");
    RectOf(words).SetAnchoredPosition({220, 0});  // Moved aside, as a name moves out from under a button.
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "a name may move aside" << Faults();
    sign.Get<WorldCanvas>().staysOverPlace = true;
    const struct {
        Vec2 at;
        bool away;
    } cases[] = {{{220, 0}, true}, {{0, 90}, true}, {{80, 0}, false}, {{0, 15}, false}};
    for (const auto& c : cases) {
        RectOf(words).SetAnchoredPosition(c.at);
        EXPECT_EQ(HasFault("Tag: shows away from the place that it names"), c.away)
            << c.at.x << " " << c.at.y << Faults();
    }
}

TEST_F(WorldAudit, AWorldLabelStaysWithinTheScreenAndClearOfTheJoystick) {
    Object& tag = AddLabel("Dr. Mark", {0, 0, 0});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
    tag.SetPosition({-3.2f, 0, 0});
    EXPECT_TRUE(HasFault("Tag/Item0: is cut by the screen's edge")) << Faults();

    tag.SetPosition({0, 0, 0});
    auto& stick = Add<Joystick>(canvas, {300, 300}, {150, 0});
    Add<Box>(stick, Vec2(300)).color = kBlack.WithAlpha(0.25f);
    EXPECT_TRUE(HasFault("Tag/Item0: lies under the joystick"))
        << "the ring is faint, but a thumb rests on it" << Faults();
    RectOf(stick).SetAnchoredPosition({0, -300});
    EXPECT_TRUE(AuditLayout().empty()) << Faults();
}

TEST_F(WorldAudit, WhatTheScreenIsAboutStaysInViewAndUncovered) {
    Object& square = Object::Create("Square");
    square.Add<KeepInView>();
    square.Add<MeshRenderer>(Share(Primitives::Box()));
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    square.SetPosition({12, 0, 0});
    EXPECT_TRUE(HasFault("Square: reaches off the screen")) << Faults();
    square.SetPosition({0, 0, -20});
    EXPECT_TRUE(HasFault("Square: is out of the camera's view")) << Faults();

    square.SetPosition({0, 0, 0});
    auto& gauge = Add<Box>(canvas, {1080, 400}, {0, 0});
    gauge.blocksHits = false;
    EXPECT_TRUE(HasFault("Square: is hidden under the interface")) << "a gauge that lets taps through" << Faults();
    Add<Box>(canvas, Vec2(3000)).color = kBlack.WithAlpha(0.6f);
    EXPECT_TRUE(AuditLayout().empty()) << "a popup's dim layer puts the world out of play" << Faults();
}

// The camera sees about 11.5 units from the foot of the screen to its top where the place stands.
TEST_F(WorldAudit, APlaceThatFillsTheViewDoesNotFloatAtOneEnd) {
    Object& room = Object::Create("Room");
    auto& mark = room.Add<FillsView>();
    const struct {
        float middle, height;
        bool fault;
        const char* what;
    } cases[] = {
        {0, 8, false, "filling most of the screen"},
        {3, 8, true, "at the top over a broad strip"},
        {-3, 8, true, "sunk to the foot"},
        {0, 5, false, "a small one in the middle"},
        {4, 20, false, "one taller than the screen"},
    };
    for (const auto& c : cases) {
        mark.bounds = {{-4, c.middle - c.height / 2, -0.5f}, {4, c.middle + c.height / 2, 0.5f}};
        runtime.Step();
        EXPECT_EQ(HasFault("Room: the view shows"), c.fault) << c.what << Faults();
    }
    mark.bounds = {{-4, -1, -0.5f}, {4, 7, 0.5f}};
    Add<Box>(canvas, Vec2(3000)).color = kBlack.WithAlpha(0.6f);
    EXPECT_TRUE(AuditLayout().empty()) << "under a popup's dim layer" << Faults();
}

// Someone in the world shows whole between the side buttons and the joystick's ring, or not at all: the camera may
// leave out wholly whom it cannot frame, but not cut them. The stick's pad, which spreads over the screen to take the
// thumb wherever it lands, does not count.
TEST_F(WorldAudit, SomeoneInTheWorldShowsWholeClearOfButtonsOrNotAtAll) {
    Object& player = Object::Create("Player");
    Object& person = Object::Create("Person");
    auto& mark = person.Add<KeepInView>();
    mark.near = player;
    mark.within = 3;
    person.Add<MeshRenderer>(Share(Primitives::Box()));
    AddButton("Shop", {-440, 0});
    auto& stick = Add<Joystick>(canvas, {1080, 1920});
    stick.Owner().Add<Box>().color = kWhite.WithAlpha(0);
    Rect& ring = AddRect(stick, {300, 300}, {0, -700});
    ring.Owner().Add<Box>();
    stick.base = ring.Owner();
    const Placing cases[] = {
        {{0, 0, 0}, false, "in the middle, over the stick's pad"},
        {{-1.8f, 0, 0}, true, "partly under a side button"},
        {{-2.6f, 0, 0}, true, "wholly under a side button"},
        {{0, -4.2f, 0}, true, "partly under the joystick's ring"},
        {{3, 0, 0}, true, "cut by the screen's edge"},
        {{5, 0, 0}, false, "wholly off the screen"},
        {{-4.2f, 0, 8}, true, "far from the player, partly under a side button"},
        {{0, 0, -20}, false, "behind the camera"},
    };
    ExpectPlacings(person, cases, "Person: ");
    person.SetPosition({-1.8f, 0, 0});
    EXPECT_TRUE(HasFault("Person: lies partly under Canvas/Shop")) << Faults();
    person.SetPosition({3, 0, 0});
    EXPECT_TRUE(HasFault("Person: is cut by the screen's edge")) << Faults();
    Add<Box>(canvas, Vec2(3000)).color = kBlack.WithAlpha(0.6f);
    EXPECT_TRUE(AuditLayout().empty()) << "a popup's dim layer puts the world out of play" << Faults();
}

// Names and signs that moved out from under the interface may come to stand over one another: stacked, they read as one
// name of two lines unless a line's gap parts them; side by side, or where they hang as they are, a hair's gap will do.
TEST_F(WorldAudit, NamesMovedClearKeepALinesGapOverOneAnother) {
    Object& lower = AddLabel("Card Duel", {-2, 0, 0});
    Object& upper = AddLabel("Granny Pip", {-2, 0.3f, 0});
    EXPECT_TRUE(AuditLayout().empty()) << "labels where they hang" << Faults();
    for (Object* tag : {&lower, &upper}) tag->Get<WorldCanvas>().movesClearOfInterface = true;
    const Placing cases[] = {
        {{-2, 0.3f, 0}, true, "right over the other"},
        {{-1.2f, 0.3f, 0}, true, "over the other's end"},
        {{-2, 0.45f, 0}, false, "a line's gap over it"},
        {{1.2f, 0.05f, 0}, false, "beside it"},
    };
    ExpectPlacings(upper, cases, "Tag: touches the world label Tag");
}

// The label over a fighter hides what lies under it, as all labels drawn on top do: the body of another figure that
// stands about as near is a fault, its own body and the distance far behind are not.
TEST_F(WorldAudit, AFightersLabelKeepsOffTheBodiesOfOthers) {
    Object& fighter = AddFigure("Fighter", {-2, 0, 0});
    auto& mark = fighter.Add<KeepInView>();
    Object& other = AddFigure("Other", {2, 0, 0});
    AddLabel("1474 / 1474", {-2, 0.5f, 0}).SetParent(&fighter, Keep::WorldPose);
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "over its own body" << Faults();

    const Placing cases[] = {
        {{-1.2f, 1, 0}, true, "another's head under it"},
        {{-1.2f, 1, 0.5f}, true, "one a step behind"},
        {{-0.55f, 1, 0}, false, "one beside its end"},
        {{-8, 4, 30}, false, "one far down the same line of sight"},
    };
    ExpectPlacings(other, cases, "Fighter/Tag \"1474 / 1474\": lies over the figure Other/Model");
    other.SetPosition({-1.2f, 1, 0});
    mark.SetEnabled(false);
    runtime.Step();
    EXPECT_FALSE(HasFault("lies over the figure")) << "a passer-by's name gives way by itself" << Faults();

    // Unmarked: a label over a figure that the screen is not about is let be, a visitor's name tag is not.
    mark.Remove();
    runtime.Step();
    EXPECT_FALSE(HasFault("lies over the figure")) << Faults();
    fighter.Find("Tag")->Get<WorldCanvas>().movesClearOfInterface = true;
    EXPECT_TRUE(HasFault("Fighter/Tag \"1474 / 1474\": lies over the figure Other/Model")) << Faults();
}

// A fighter's label that keeps off the others keeps a line's gap from someone who wears no label, as a trainer beside
// a turn battle: at their shoes it reads as theirs. Beside another fighter, which wears its own, it may come nearer.
TEST_F(WorldAudit, AFightersLabelKeepsALinesGapFromSomeoneWithoutALabel) {
    Object& fighter = AddFigure("Fighter", {-2, 0, 0});
    Object& tag = AddLabel("1474 / 1474", {-2, 0.5f, 0});
    tag.SetParent(&fighter, Keep::WorldPose);
    tag.Get<WorldCanvas>().keepsOffFigures = true;
    Object& other = AddFigure("Other", {0, 0, 0});
    const Placing cases[] = {
        {{-0.4f, 1, 0}, true, "a hand's breadth off its end"},
        {{0.6f, 1, 0}, false, "a body's width off"},
    };
    ExpectPlacings(other, cases, "Fighter/Tag \"1474 / 1474\": lies over the figure Other/Model");
    other.SetPosition({-0.4f, 1, 0});
    Object& own = AddLabel("9 / 9", {-0.4f, 1.8f, 0});
    own.SetParent(&other, Keep::WorldPose);
    own.Get<WorldCanvas>().keepsOffFigures = true;
    EXPECT_FALSE(HasFault("lies over the figure Other/Model")) << "another fighter" << Faults();
}

// The name of someone at hand gives way to others as it can, but it may not hide the player or the follower.
TEST_F(WorldAudit, ANameTagKeepsOffThePlayer) {
    Object& player = AddFigure("Player", {2, 0, 0});
    player.Add<KeepInView>();
    Object& person = AddFigure("Luna", {-2, 0, 0});
    person.Add<KeepInView>().near = player;
    Object& tag = AddLabel("Old Luna", {-2, 1, 0});
    tag.Get<WorldCanvas>().movesClearOfInterface = true;
    tag.SetParent(&person, Keep::WorldPose);
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << "over its own head" << Faults();

    const Placing cases[] = {
        {{-2, 1.2f, 0.5f}, true, "the player a step behind it"},
        {{-2, 2, 0}, false, "the player standing clear above it"},
        {{-8, 5, 30}, false, "the player far down the same line of sight"},
    };
    ExpectPlacings(player, cases, "Luna/Tag \"Old Luna\": lies over the figure Player/Model");
}

// A person's name belongs just over their head, or beside it: over their face it hides whom it names, and while they
// are off the screen or under a panel, or over a picture that stands in the world, it seems to name something else.
TEST_F(WorldAudit, APersonsNameShowsOverOrBesideThemWhileTheyShow) {
    Object& person = AddFigure("Tove", {0, 0, 0});
    Object& tag = AddLabel("Tove", {0, 1, 0});
    tag.Get<WorldCanvas>().namesFigure = true;
    tag.SetParent(&person, Keep::WorldPose);
    const auto expect = [&](const char* what, const char* fault) {
        runtime.Step();
        const std::vector<std::string> faults = AuditLayout();
        const auto named = std::ranges::find_if(faults, [](const std::string& f) { return f.starts_with("Tove/Tag"); });
        EXPECT_EQ(named == faults.end() ? "" : named->substr(named->find(": ") + 2), fault) << what << Faults();
    };
    expect("over their head", "");
    tag.SetPosition({1.2f, 0.3f, 0});
    expect("beside their head", "");
    tag.SetPosition({0, 0.25f, 0});
    expect("moved down onto them", "lies over the face of the person it names");

    tag.SetPosition({0, 1, 0});
    const Area words = audit::CollectWorldLabels().pieces.at(0).area;
    auto& panel = Add<Box>(canvas, {1080, words.min.y - 10}, {0, (words.min.y - 10) / 2 - 960});
    expect("under a panel", "shows while the person it names is hidden under the interface");
    panel.Owner().Destroy();
    person.SetPosition({0, -30, 0});
    tag.SetPosition({0, 1, 0});
    expect("out of sight below", "shows while the person it names is off the screen");

    person.SetPosition({0, 0, 0});
    tag.SetPosition({0, 1, 0});
    Object& stall = Object::Create("Stall");
    stall.SetPosition({0, 1, 0});
    stall.Add<SpriteRenderer>(Sprite::FromBitmap(Bitmap(8, 8, kWhite)), Vec2(0.6f), Facing::Camera);
    expect("on a stall's picture", "lies over the picture Stall");
    stall.SetParent(&person, Keep::WorldPose);
    expect("on a picture that they hold up", "");
}

// Two figures that stand together read as one when the nearer covers most of the other; one beside it, one far down
// the same line of sight and a rider on what it sits on do not.
TEST_F(WorldAudit, FiguresDoNotStandInsideOneAnother) {
    AddFigure("Player", {0, 0, 0});
    Object& other = AddFigure("Other", {2, 0, 0});
    runtime.Step();
    EXPECT_FALSE(HasFault("stands inside")) << Faults();

    const Placing cases[] = {
        {{0.2f, 0, 0.6f}, true, "one a half step behind"},
        {{0.2f, 0, -0.6f}, false, "one a half step before, which is seen whole"},
        {{1.2f, 0, 0.3f}, false, "one beside"},
        {{0.1f, 0, 9}, false, "one far down the same line of sight"},
    };
    ExpectPlacings(other, cases, "Other/Model: stands inside the figure Player/Model");
    other.SetPosition({0.2f, 0, -0.6f});
    runtime.Step();
    EXPECT_TRUE(HasFault("Player/Model: stands inside the figure Other/Model")) << "the player behind" << Faults();

    Object& rider = AddFigure("Rider", {0.2f, 0, 0.6f});
    rider.SetParent(&other, Keep::WorldPose);
    rider.SetPosition(other.Position() + Vec3(0, 0.3f, 0.1f));
    runtime.Step();
    EXPECT_FALSE(HasFault("Rider/Model: stands inside the figure Other")) << "a rider" << Faults();
}

// Seen from behind and above, a follower at the heels of a player who walks toward the camera shows its head over
// theirs, as if it sat on it; one a step aside, or hidden lower behind them, does not.
TEST_F(WorldAudit, TheFollowerDoesNotSeemToSitOnThePlayersHead) {
    AddFigure("Player", {0, 0, 0}).Add<KeepInView>().headClear = true;
    Object& follower = AddFigure("Follower", {0, 0.7f, 1.5f});
    auto& mark = follower.Add<KeepInView>();
    mark.headClear = true;
    const Placing cases[] = {
        {{0, 0.7f, 1.5f}, true, "straight behind, its feet at the head"},
        {{1.2f, 0.7f, 1.5f}, false, "a step aside"},
        {{0, 0.1f, 1.5f}, false, "straight behind, hidden lower down"},
        {{0, 0.7f, -1.5f}, false, "before, lifted"},
    };
    ExpectPlacings(follower, cases, "Follower/Model: seems to sit on the head of Player/Model");
    // Fighters heaped in a tower's fight are another matter.
    mark.headClear = false;
    follower.SetPosition({0, 0.7f, 1.5f});
    runtime.Step();
    EXPECT_FALSE(HasFault("seems to sit on the head")) << Faults();
}

// A label that keeps off others, or stays up with a figure that the screen is about, as a tower fighter's health does,
// is held to its own figure too: one that floats far from it could be anybody's.
TEST_F(WorldAudit, ALabelThatKeepsOffOthersOrLastsStaysNearItsOwnFigure) {
    Object& fighter = Object::Create("Fighter");
    fighter.Add<KeepInView>();
    fighter.AddChild("Model").Add<MeshRenderer>(Share(Primitives::Box())).joints = {Mat4(1)};
    Object& tag = AddLabel("1474 / 1474", {0, 0.8f, 0});
    tag.SetParent(&fighter, Keep::WorldPose);
    const struct {
        float height;
        bool fault;
        const char* what;
    } cases[] = {
        {0.8f, false, "just over its head"},
        {-0.8f, false, "under its feet"},
        {4, true, "high over it"},
    };
    for (bool WorldCanvas::*held : {&WorldCanvas::keepsOffFigures, &WorldCanvas::lasts}) {
        tag.Get<WorldCanvas>().*held = true;
        for (const auto& c : cases) {
            tag.SetPosition({0, c.height, 0});
            runtime.Step();
            EXPECT_EQ(HasFault("Fighter/Tag \"1474 / 1474\": floats far from its figure Fighter"), c.fault)
                << c.what << Faults();
        }
        tag.Get<WorldCanvas>().*held = false;
    }
    runtime.Step();
    EXPECT_FALSE(HasFault("floats far")) << "a passer-by's name is not held to anyone" << Faults();
}

// Of two fighters that each wear their health, a player takes the one that a label lies nearer to for its own: one that
// lies over the other's head reads as the other's, though it is still within reach of its own.
TEST_F(WorldAudit, ALabelThatKeepsOffOthersLiesNearerItsOwnFigureThanAnother) {
    Object& mine = AddFigure("Mine", {1, 0, 0});
    Object& foe = AddFigure("Foe", {-1.5f, 0, 1});
    const auto wear = [&](Object& fighter, const char* words) -> Object& {
        Object& tag = AddLabel(words, fighter.Position() + Vec3(0, 0.9f, 0), 0.004f);
        tag.SetParent(&fighter, Keep::WorldPose);
        tag.Get<WorldCanvas>().keepsOffFigures = true;
        return tag;
    };
    Object& tag = wear(mine, "148 / 148");
    wear(foe, "104 / 104").SetPosition(foe.Position() - Vec3(0, 0.9f, 0));
    const Placing cases[] = {
        {{1, 0.9f, 0}, false, "over its own head"},
        {{0.6f, -0.9f, 0}, false, "under its own feet"},
        {{-1.2f, 0.8f, 0}, true, "over the other's head"},
    };
    ExpectPlacings(tag, cases, "Mine/Tag \"148 / 148\": lies nearer the figure Foe than its own");
}

TEST_F(WorldAudit, ABubbleKeepsOffWhatItPointsAtTheControlsAndWhatTheScreenIsAbout) {
    // A touch pad under the whole screen, as the joystick's is, lies under the target too: it is not counted.
    auto& pad = Add<Button>(canvas);
    RectOf(pad).Stretch();
    pad.onClick.Connect([] {});
    Button& target = AddButton("Target", {300, -500});
    Button& neighbour = AddButton("Neighbour", {-300, -500});
    Object& player = Object::Create("Player");
    player.Add<KeepInView>();
    player.Add<MeshRenderer>(Share(Primitives::Box()));
    Box& hint = Add<Box>(canvas, {400, 150}, {0, 500});
    hint.Owner().name = "Hint";
    auto& bubble = hint.Owner().Add<Bubble>();
    bubble.target = target.Owner();
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    const struct {
        Vec2 position;
        const char* fault;
    } cases[] = {
        {{250, -450}, "Hint: lies over what it points at, Canvas/Target"},
        {{-250, -450}, "Hint: lies over the control Canvas/Neighbour"},
        {{0, 0}, "Hint: lies over Player"},
    };
    for (const auto& c : cases) {
        RectOf(hint).SetAnchoredPosition(c.position);
        EXPECT_TRUE(HasFault(c.fault)) << c.fault << Faults();
    }
    bubble.own = neighbour.Owner();
    RectOf(hint).SetAnchoredPosition({-250, -450});
    EXPECT_TRUE(AuditLayout().empty()) << "the controls it comes with are its own" << Faults();

    // Nor over a name in the world, which it would hide: one that moves clear of the bars can move clear of it too.
    Object& name = AddLabel("Dr. Mark", {2.5f, 2, 0});
    hint.Owner().SetPosition(Vec3(Vec2(Camera::Main()->WorldToScreen(name.Position())), 0));
    runtime.Step();
    EXPECT_FALSE(HasFault("lies over the world label")) << "a number that hops up from a hit soon goes" << Faults();
    // A name that moves clear of the bars, a sign over its post, and a fighter's health, in or out of a tower.
    for (bool WorldCanvas::*kept : {&WorldCanvas::movesClearOfInterface, &WorldCanvas::staysOverPlace,
                                    &WorldCanvas::keepsOffFigures, &WorldCanvas::lasts}) {
        auto& canvas = name.Get<WorldCanvas>();
        canvas.*kept = true;
        EXPECT_TRUE(HasFault("Hint: lies over the world label Tag")) << Faults();
        canvas.*kept = false;
    }
}

// A lesson dims the whole screen, but what lies under its dim still shows and is needed next: its hint keeps off the
// other buttons and pictures there, though it may cover a locked choice; its hand rests on the target, whole on screen.
TEST_F(Audit, ALessonsHintAndHandKeepOffButtonsAndPicturesUnderItsDim) {
    Button& target = AddButton("Target", {300, -500});
    AddButton("Neighbour", {-300, -500});
    AddPicture(canvas, 200, {300, 300}).Owner().name = "Picture";
    Button& locked = AddButton("Locked", {-300, 300});
    locked.interactable = false;
    AddPicture(locked, 120);

    Object& lesson = AddRect(canvas).Owner();
    RectOf(lesson).Stretch();
    Add<DimLayer>(lesson).Owner().Get<Rect>().Stretch();
    const auto bubble = [&](const char* name, Vec2 size) -> Bubble& {
        auto& marked = Add<Box>(lesson, size).Owner().Add<Bubble>();
        marked.Owner().name = name;
        marked.own = lesson;
        marked.target = target.Owner();
        return marked;
    };
    Bubble& hint = bubble("Hint", {300, 150});
    Bubble& hand = bubble("Hand", {100, 100});
    hand.restsOnTarget = true;
    RectOf(hand.Owner()).SetAnchoredPosition({330, -530});
    runtime.Step();
    // The dim lets the player on only by the target: a hand alone there does not say why the rest does not answer.
    EXPECT_TRUE(HasFault("Hand: holds the screen to Canvas/Target and says nothing of what to do")) << Faults();
    Text& words = AddText(hint.Owner(), "", Vec2(kAuto));
    runtime.Step();
    EXPECT_TRUE(HasFault("says nothing")) << "a hint with no words" << Faults();
    words.SetText("Open it");
    runtime.Step();
    EXPECT_TRUE(AuditLayout().empty()) << Faults();

    const struct {
        Vec2 position;
        const char* fault;  // None where it may lie there.
    } cases[] = {
        {{300, 250}, "Hint: lies over the picture Canvas/Picture"},
        {{-250, -450}, "Hint: lies over the control Canvas/Neighbour"},
        {{250, -450}, "Hint: lies over what it points at, Canvas/Target"},
        {{-300, 300}, nullptr},
        {{520, 0}, "Hint: reaches off the screen"},
    };
    for (const auto& c : cases) {
        RectOf(hint.Owner()).SetAnchoredPosition(c.position);
        if (c.fault) {
            EXPECT_TRUE(HasFault(c.fault)) << c.fault << Faults();
        } else {
            EXPECT_TRUE(AuditLayout().empty()) << c.position.x << "," << c.position.y << Faults();
        }
    }
    RectOf(hint.Owner()).SetAnchoredPosition({0, 0});
    RectOf(hand.Owner()).SetAnchoredPosition({520, -530});
    EXPECT_TRUE(HasFault("Hand: reaches off the screen")) << "a hand cut by the edge" << Faults();
}

// A bubble that a lesson's dim lies over along with the buttons, as a gift's pill, still hides them; one over a page
// that lies over the buttons does not.
TEST_F(Audit, ABubbleMeetsTheButtonsThatTheSameDimLiesOver) {
    auto& control = Add<Button>(canvas, {200, 200}, {300, 0});
    control.onClick.Connect([] {});
    control.Owner().Add<Box>();
    const auto addPill = [&]() -> Object& {
        return Add<Box>(canvas, {300, 100}, {200, 0}).Owner().Add<Bubble>().Owner();
    };
    Object& pill = addPill();
    Add<DimLayer>(canvas).Owner().Get<Rect>().Stretch();
    runtime.Step();
    EXPECT_TRUE(HasFault("lies over the control")) << Faults();

    pill.Destroy();
    Add<Box>(canvas).Owner().Get<Rect>().Stretch();
    addPill();
    runtime.Step();
    EXPECT_FALSE(HasFault("lies over the control")) << "the page puts the button out of play" << Faults();
}

}  // namespace
}  // namespace wt::ui
