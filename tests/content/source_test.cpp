/*
 * Parses indented source text into a tree of lines and checks both the values read from it and the
 * complaints about bad input. Reading matters as well as parsing: a line remembers what was asked
 * of it, and RefuseUnread rejects whatever nobody asked for. A typing error in a field name is
 * therefore reported instead of being ignored.
 */
#include "content/source.h"

#include <gmock/gmock.h>

namespace wt::content {
namespace {

using testing::ElementsAre;

TEST(Source, ReadsWordsStringsFieldsChildrenAndRawRows) {
    const Line root = ParseSource(R"(#A comment.
lamp street "Tall \"old\" # lamp" tint=#ff000080 flickers \   # continued
        at=0,1.5,-2 note="a=b c"

    pattern |
         #.
        # ##
    bulb 3   # the last child
bench
)",
                                  "town.txt");
    const Line& lamp = root.Child("lamp");
    EXPECT_EQ(lamp.Arg(0).OneOf({"desk", "street"}), 1);
    EXPECT_EQ(lamp.Arg(1).Text(), "Tall \"old\" # lamp");
    EXPECT_TRUE(lamp.Flag("flickers"));
    EXPECT_THAT(lamp.Field("tint").Rgba(), ElementsAre(1, 0, 0, 128 / 255.0f));
    EXPECT_THAT(lamp.Field("at").Floats(3), ElementsAre(0, 1.5f, -2));
    EXPECT_EQ(lamp.Text("note"), "a=b c");
    EXPECT_EQ(lamp.Int("height", 7), 7);
    const auto& rows = lamp.Child("pattern").Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Raw rows lose only the indentation they share, eight spaces here, so the ninth survives. A #
    // in them is data and starts no comment.
    EXPECT_EQ(rows[0].Text(), " #.");
    EXPECT_EQ(rows[1].Text(), "# ##");
    EXPECT_EQ(rows[1].Where().line, 7);
    EXPECT_EQ(lamp.Child("bulb").Arg(0).Int(), 3);
    EXPECT_EQ(root.Children()[1].Keyword(), "bench");
    // Passes because the checks above have asked for all that the source contains.
    EXPECT_NO_THROW(root.RefuseUnread());
}

TEST(Source, NamesFileLineAndReasonOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nlamp height=2 hieght=3", "town.txt:2: 'lamp' has no field 'hieght'"},
        {"lamp height=2 tall", "town.txt:1: unexpected 'tall' after 'lamp'"},
        {"lamp height=2\n  bulb", "town.txt:2: unexpected 'bulb' line"},
        {"lamp", "town.txt:1: 'lamp' needs the field 'height'"},
        {"lamp \\\n  height=2x", "town.txt:2: '2x' is not a whole number"},
        {"lamp height=1 height=2", "town.txt:1: 'height' is given twice"},
        {"lamp \"open", "town.txt:1: the closing quote is missing"},
        {"lamp\n    a\n  b", "town.txt:3: the indentation matches no line above"},
    };
    for (const auto& [text, message] : cases) {
        // A fault may surface while parsing, while reading the height or in the final check, so
        // all three steps run under one matcher. Height is read first, which leaves only the other
        // words unread.
        const auto read = [source = text] {
            const Line root = ParseSource(source, "town.txt");
            root.Child("lamp").Int("height");
            root.RefuseUnread();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<SourceError>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace wt::content
