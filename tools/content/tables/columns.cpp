/*
 * Builds the column descriptions of a table from its declaration, one Column per child line, going
 * back through ReadColumns for objects and nested rows. Whatever is not asked for here, such as a
 * misspelt flag, stays unread and is refused when ReadTable calls RefuseUnread.
 */
#include "content/tables/columns.h"

#include <algorithm>

namespace wt::content {
namespace {

using Type = Column::Type;

Column ReadColumn(const Line& line) {
    Column column{.name = line.Keyword()};
    // The position in this list is cast straight to Type, so the list and the enum must keep the
    // same order.
    column.type =
        static_cast<Type>(line.Arg(0).OneOf({"key", "name", "int", "float", "bool", "text", "enum", "word", "ref",
                                             "icon", "model", "reward_kind", "reward_id", "team", "object", "rows"}));
    if (column.type == Type::Enum || column.type == Type::Word) {
        for (const Value& word : line.Arg(1).List()) column.words.push_back(word.Text());
    } else if (column.type == Type::Ref || column.type == Type::Rows) {
        column.words = {line.Arg(1).Text()};
    }
    if (column.IsNested()) column.members = ReadColumns(line);
    // The default stays an unconverted Value with its own place, so a wrong one is reported at the
    // declaration, once a row falls back on it.
    if (line.Has("default")) column.fallback = line.Field("default");
    if (line.Has("min")) column.min = line.Float("min");
    if (line.Has("max")) column.max = line.Float("max");
    if (line.Has("count")) column.count = line.Int("count");
    column.isList = line.Flag("list");
    column.numbered = line.Flag("numbered");
    column.unique = line.Flag("unique") || column.type == Type::Key || column.type == Type::Name;
    column.rising = line.Flag("rising");
    return column;
}

}  // namespace

std::vector<Column> ReadColumns(const Line& declaration) {
    std::vector<Column> columns;
    for (const Line& line : declaration.Children()) {
        if (std::ranges::count(columns, line.Keyword(), &Column::name) > 0) {
            line.Fail("the column '{}' is declared twice", line.Keyword());
        }
        columns.push_back(ReadColumn(line));
    }
    if (columns.empty()) declaration.Fail("no columns are declared under this line");
    return columns;
}

}  // namespace wt::content
