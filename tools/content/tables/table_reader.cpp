/*
 * Reads the sources of one table into rows of JSON cells by following the declared columns.
 * ReadTable finds the single declaration, lets a RowReader convert the lines of each source,
 * checks the joined rows, collects their keys and refuses whatever was left unread. RowReader
 * calls itself for nested columns and adds references to the table's own list; they are only
 * recorded here, because the tables they name may not have been read yet. It also remembers the
 * latest reward kind, so cells must be read in column order.
 */
#include <algorithm>

#include "content/tables/columns.h"
#include "content/tables/table.h"

namespace wt::content {
namespace {

using Type = Column::Type;
using Columns = std::vector<Column>;

/// In the order of the game's `BagAssetType`.
const std::vector<std::string_view> kRewardKinds = {"Item",    "Equipment", "Egg",    "Coin",
                                                    "Diamond", "Food",      "Badges", "WinterCoin"};
/// What a `reward_id` after each kind refers to. A table may name its own kinds in a `word` column: a ride is
/// equipment.
const std::map<std::string, std::string> kTablesByRewardKind = {{"Item", "items"},
                                                                {"Equipment", "equipment"},
                                                                {"Ride", "equipment"},
                                                                {"Monster", "monsters"},
                                                                {"Badges", "badges"}};

void CheckRange(const Column& column, const Value& value) {
    // The value is converted only when a bound is set, so text columns without bounds pass. Both
    // bounds are inclusive, and in a list they apply to each item.
    if (column.min && value.Float() < *column.min) value.Where().Fail("'{}' is below {}", column.name, *column.min);
    if (column.max && value.Float() > *column.max) value.Where().Fail("'{}' is above {}", column.name, *column.max);
}

void CheckCount(const Column& column, std::size_t count, const Location& where) {
    // std::cmp_not_equal compares the unsigned size with the signed count without converting
    // either.
    if (column.count && std::cmp_not_equal(count, *column.count)) {
        where.Fail("'{}' needs {} entries, not {}", column.name, *column.count, count);
    }
}

/// Checks what a column asks of its values taken together.
void CheckSeries(const Column& column, const std::vector<Row>& rows) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& cell = rows[i].cells.At(column.name);
        // Cells are compared by their JSON text, so a list counts as repeated only when it matches
        // as a whole.
        if (column.unique && !seen.insert(cell.Dump()).second) {
            rows[i].where.Fail("{} {} is used twice", column.name, cell.Dump());
        }
        // Equal neighbours fail too, since the series must rise strictly.
        if (column.rising && i > 0 && cell.AsDouble() <= rows[i - 1].cells.At(column.name).AsDouble()) {
            rows[i].where.Fail("'{}' must rise from row to row", column.name);
        }
    }
}

class RowReader {
public:
    explicit RowReader(std::vector<Reference>& references) : references_(references) {}

    /// `unnamed` fills, in order, the columns that the line does not name.
    Row ReadRow(const Columns& columns, const Line& line, const std::vector<Value>& unnamed) {
        Row row{Json::Object(), line.Where()};
        auto next = unnamed.begin();
        for (const Column& column : columns) {
            if (column.IsNested()) {
                row.cells[column.name] = ReadNested(column, line);
                continue;
            }
            const Value* value = line.Find(column.name);
            // A field goes before an argument, and an argument before the default. A named column
            // uses up no argument: with columns a, b and c, `row b=5 1 2` gives a=1, b=5 and c=2.
            // A column with a default still takes the next argument if one is left.
            if (!value && next != unnamed.end()) value = &*next++;
            if (!value && column.fallback) value = &*column.fallback;
            if (!value) line.Fail("'{}' is missing", column.name);
            row.cells[column.name] = ReadCell(column, *value);
        }
        // line.Args() has marked the arguments as read, so RefuseUnread would not notice a surplus
        // one; it has to be refused here.
        if (next != unnamed.end()) line.Fail("there is no column for '{}'", next->Text());
        return row;
    }

private:
    Json ReadNested(const Column& column, const Line& parent) {
        if (column.type == Type::Object) {
            // Child insists on exactly one line for an object, whereas nested rows may be absent
            // unless a count is declared.
            const Line& line = parent.Child(column.name);
            return ReadRow(column.members, line, line.Args()).cells;
        }
        std::vector<Row> rows;
        for (const Line* line : parent.Children(column.words[0])) {
            rows.push_back(ReadRow(column.members, *line, line->Args()));
        }
        // The series covers the rows under this one parent, so a unique value may return under
        // another parent.
        for (const Column& member : column.members) CheckSeries(member, rows);
        CheckCount(column, rows.size(), parent.Where());
        Json list = Json::Array();
        for (Row& row : rows) list.Add(std::move(row.cells));
        return list;
    }

    Json ReadCell(const Column& column, const Value& value) {
        // A team is read as a list even when its column is not flagged as one.
        if (!column.isList && column.type != Type::Team) return ReadValue(column, value);
        Json list = Json::Array();
        for (const Value& item : value.List()) list.Add(ReadValue(column, item));
        CheckCount(column, list.AsArray().size(), value.Where());
        return list;
    }

    Json ReadValue(const Column& column, const Value& value) {
        CheckRange(column, value);
        switch (column.type) {
            case Type::Float: return value.Float();
            case Type::Bool: return value.Bool();
            case Type::Text:
            case Type::Name: return value.Text();
            // An enum is stored as the position of its word, so reordering the declared words
            // changes the output. A word column stores the text itself.
            case Type::Enum: return value.OneOf({column.words.begin(), column.words.end()});
            case Type::Word: return ReadWord(column, value);
            case Type::Ref: return ReadRef(column.words[0], value);
            case Type::Icon: return Refer(kIcons, value).Text();
            case Type::Model: return Refer(kModels, value).Text();
            case Type::RewardKind: return ReadRewardKind(value);
            case Type::RewardId: return ReadRewardId(value);
            case Type::Team: return ReadTeamMember(value);
            // Keys and plain ints end up here. Nested types do not, because ReadRow sends them to
            // ReadNested.
            default: return value.Int();
        }
    }

    int ReadRewardKind(const Value& value) {
        if (value.Text() == "Egg") value.Where().Fail("no screen opens the reward kind Egg: give an egg item");
        // Kept for a reward_id that follows, so the kind's column has to be declared before the
        // id's.
        rewardKind_ = value.Text();
        return value.OneOf(kRewardKinds);
    }

    std::string ReadWord(const Column& column, const Value& value) {
        const std::string& text = value.Text();
        // A numbered column accepts "Ride3" as the word "Ride", but not "Ride1". The length check
        // leaves a lone digit whole.
        const bool counted = column.numbered && text.size() > 1 && text.back() >= '2' && text.back() <= '4';
        const Value word(counted ? text.substr(0, text.size() - 1) : text, value.Where());
        // The kind is remembered without its number, so that ReadRewardId can look it up, while
        // the cell keeps the number.
        rewardKind_ = column.words[word.OneOf({column.words.begin(), column.words.end()})];
        return text;
    }

    /// A key is a number, or a name.
    Json ReadRef(const std::string& table, const Value& value) {
        Refer(table, value);
        // Text made only of digits and minus signs is stored as a number: 12 becomes a JSON
        // number, sword a string.
        const bool number = !value.Text().empty() && value.Text().find_first_not_of("-0123456789") == std::string::npos;
        return number ? Json(value.Int()) : Json(value.Text());
    }

    int ReadRewardId(const Value& value) {
        const auto table = kTablesByRewardKind.find(rewardKind_);
        return (table == kTablesByRewardKind.end() ? value : Refer(table->second, value)).Int();
    }

    Json ReadTeamMember(const Value& value) {
        const bool empty = value.Text() == "-";
        const std::vector<Value> parts = value.List(':');
        if (!empty && parts.size() != 2) value.Where().Fail("'{}' is not species:level", value.Text());
        Json member;
        // An empty place "-" becomes id -1 at level 0 and refers to nothing. "12:30" refers to
        // monster 12 and gives level 30, which must lie in 0..299.
        member["monster_id"] = empty ? -1 : Refer("monsters", parts[0]).Int();
        member["monster_level"] = empty ? 0 : parts[1].Int(0, kLevelCount - 1);
        return member;
    }

    const Value& Refer(const std::string& table, const Value& value) {
        // An empty text records no reference, so a text cell may be left empty. The value is
        // handed back so that callers can convert it in the same expression.
        if (!value.Text().empty()) references_.push_back({table, value.Text(), value.Where()});
        return value;
    }

    std::vector<Reference>& references_;
    std::string rewardKind_;  // The latest kind or word read, in this row or the one around it.
};

// Needs at least one source, because a missing declaration is reported at the first. FindChild
// already refuses two declarations within one file; the loop refuses them across files. The result
// points into `sources`.
const Line& FindDeclaration(const std::vector<Line>& sources) {
    const Line* declaration = nullptr;
    for (const Line& source : sources) {
        const Line* found = source.FindChild("columns");
        if (found && declaration) found->Fail("the columns are already declared in {}", declaration->Where().file);
        if (found) declaration = found;
    }
    if (!declaration) sources.front().Fail("the table has no 'columns' line");
    return *declaration;
}

void ReadRows(const Line& source, const Columns& columns, Table& table) {
    RowReader reader(table.references);
    for (const Line& line : source.Children()) {
        if (line.Keyword() == "row") {
            table.rows.push_back(reader.ReadRow(columns, line, line.Args()));
        } else if (line.Keyword() == "each") {
            // Each argument makes a row of its own that shares the line's fields: `each 3 5
            // price=10` adds two rows, with 3 and 5 in the first column not named.
            for (const Value& value : line.Args()) table.rows.push_back(reader.ReadRow(columns, line, {value}));
        } else if (line.Keyword() != "columns") {
            line.Fail("unexpected '{}' line", line.Keyword());
        }
    }
}

}  // namespace

Table ReadTable(const std::vector<Line>& sources) {
    const Line& declaration = FindDeclaration(sources);
    const Columns columns = ReadColumns(declaration);
    Table table{.packed = declaration.Flag("packed")};
    for (const Line& source : sources) ReadRows(source, columns, table);

    // The count covers the rows of all sources together, and so do the series checks below.
    if (declaration.Has("count") && declaration.Int("count") != std::ssize(table.rows)) {
        declaration.Fail("the table needs {} rows, not {}", declaration.Int("count"), table.rows.size());
    }
    for (const Column& column : columns) {
        CheckSeries(column, table.rows);
        if (column.type != Type::Key && column.type != Type::Name) continue;
        for (const Row& row : table.rows) {
            const Json& key = row.cells.At(column.name);
            // Keys must read as references are written. Dump turns the number 7 into "7", but
            // would put quotes around a name, so names use AsString.
            table.keys.insert(column.type == Type::Name ? key.AsString() : key.Dump());
        }
    }
    // This has to come last, since the reading above is what sets the marks.
    for (const Line& source : sources) source.RefuseUnread();
    return table;
}

}  // namespace wt::content
