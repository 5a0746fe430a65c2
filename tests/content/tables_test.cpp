/*
 * Writes small tables into a temporary content folder, compiles them and compares the resulting
 * JSON, or the error, with the expected text. A table describes its own columns first and then
 * lists its rows, and references are looked up among the other tables and icons of the same
 * folder. Sources supplies that folder with just enough for such references to resolve.
 */
#include <gmock/gmock.h>

#include "content/commands.h"
#include "content/files.h"
#include "content/source.h"
#include "support/temp_folder.h"

namespace wt::content {
namespace {

/// A content folder with one icon and one item.
struct Sources {
    // The coin icon and item 70 are the targets that later rows refer to, as in "look coin" and
    // "part Item 70".
    Sources() {
        WriteIfChanged(folder / "icons/ui/coin.svg", "<svg/>");
        Add("items", "columns\n  id key\nrow 70");
    }

    // A name may contain a slash: "words/animals" becomes a file in a subfolder, which is how one
    // table is spread over several files.
    void Add(const std::string& name, std::string_view text) {
        WriteIfChanged(folder / "tables/" + name + ".table", text);
    }

    // Compiles the whole folder, not just the named table, so a fault in another table added
    // before would surface here too.
    std::string Compile(const std::string& name) {
        CompileTables({folder.Path(), folder / "out"});
        return ReadFile(folder / "out/tables/" + name + ".json");
    }

    TempFolder folder;
};

TEST(Tables, ColumnsTurnRowsIntoRecordJson) {
    Sources sources;
    // The row leaves out its size and so gets Large, written as its position 1. Each "part" line
    // becomes one entry of the parts array, and the second takes the default id 0.
    sources.Add("gifts", R"(
columns
    name   text
    size   enum Small,Large default=Large
    odds   float list default=""
    look   object
        icon  icon
    parts  rows part
        kind  reward_kind
        id    reward_id default=0
row "A gift" odds=0.5,2
    look coin
    part Item 70
    part Food
)");
    EXPECT_EQ(sources.Compile("gifts"), R"([{"name":"A gift","size":1,"odds":[0.5,2.0],"look":{"icon":"coin"},)"
                                        R"("parts":[{"kind":0,"id":70},{"kind":5,"id":0}]}])");
}

TEST(Tables, NamedKeysAndNumberedWordsAreKeptAsWritten) {
    Sources sources;
    sources.Add("products", "columns\n  id name\nrow gem_pack");
    // A numbered word may carry a number or go without, and the cell is written as text, unlike an
    // enum. The product must match a key of the products table.
    sources.Add("packs",
                "columns\n  product ref products\n  cell word Red numbered\nrow gem_pack Red2\nrow gem_pack Red");
    EXPECT_EQ(sources.Compile("packs"),
              R"([{"product":"gem_pack","cell":"Red2"},{"product":"gem_pack","cell":"Red"}])");
}

TEST(Tables, TheFilesOfAFolderAreOneTable) {
    Sources sources;
    // One "each" line makes a row per word and gives them all loud=yes. The output still follows
    // the order of the columns, with word before loud.
    sources.Add("words/animals", "each loud=yes moo baa");
    sources.Add("words/columns", "columns\n  word text\n  loud bool");
    EXPECT_EQ(sources.Compile("words"), R"([{"word":"moo","loud":true},{"word":"baa","loud":true}])");
}

TEST(Tables, BrokenContentIsRefusedWithFileLineAndReason) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"columns\n a int", "row 1 b=2", "3: 'row' has no field 'b'"},
        {"columns\n a int", "row 1 2", "3: there is no column for '2'"},
        {"columns\n a int", "row", "3: 'a' is missing"},
        {"columns\n a int max=5", "row 6", "3: 'a' is above 5"},
        {"columns\n a int rising", "each 2 2", "3: 'a' must rise"},
        {"columns\n a key", "row 1\nrow 1", "4: a 1 is used twice"},
        {"columns\n a int list count=2", "row 1", "3: 'a' needs 2 entries, not 1"},
        {"columns count=2\n a int", "row 1", "1: the table needs 2 rows, not 1"},
        {"columns\n a ref items", "row 71", "3: there is no '71' among the items"},
        {"columns\n a icon", "row cion", "3: there is no 'cion' among the icons"},
        {"columns\n a team", "row -,4:2", "3: there is no '4' among the monsters"},
        {"columns\n a team", "row 4:300", "3: "},
        {"columns\n a reward_kind", "row Egg", "3: no screen opens the reward kind Egg"},
        {"columns\n a reward_kind\n b reward_id", "row Equipment 70", "4: there is no '70' among the equipment"},
        // A table that names its own kinds of prize, as the packs do, has their ids checked alike.
        {"columns\n a word Coin,Ride\n b reward_id", "row Ride 70", "4: there is no '70' among the equipment"},
        {"columns\n a word Coin,Monster\n b reward_id", "row Monster 4", "4: there is no '4' among the monsters"},
        // Packs name their product, and the trading board its cells, by words that must be known.
        {"columns\n a ref products", "row starter_pak", "3: there is no 'starter_pak' among the products"},
        {"columns\n a word Red,Green numbered", "row Blue2", "3: 'Blue' is not one of: Red, Green"},
        {"columns\n a word Red,Green numbered", "row Red5", "3: 'Red5' is not one of"},
        {"columns\n a word Red,Green", "row Red2", "3: 'Red2' is not one of"},
        {"columns\n a name\n b ref broken", "row x y", "4: there is no 'y' among the broken"},
        {"", "row 1", "1: the table has no 'columns' line"},
    };
    for (const auto& [columns, rows, message] : cases) {
        // A new folder per case keeps the tables and output of one from reaching the next.
        Sources sources;
        sources.Add("broken", fmt::format("{}\n{}", columns, rows));
        // The file name is joined directly to the message, so the line number is checked too, even
        // where only "3: " is given.
        EXPECT_THAT([&] { sources.Compile("broken"); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(std::string("broken.table:") + message)));
    }
}

}  // namespace
}  // namespace wt::content
