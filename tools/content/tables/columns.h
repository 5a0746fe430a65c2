#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/source.h"

namespace wt::content {

/// One declared column of a table. docs/content.md describes the types.
struct Column {
    enum class Type {
        Key,
        Name,
        Int,
        Float,
        Bool,
        Text,
        Enum,
        Word,
        Ref,
        Icon,
        Model,
        RewardKind,
        RewardId,
        Team,
        Object,
        Rows
    };

    std::string name;
    Type type = Type::Int;
    /// The choices of an enum or word, the table of a ref, or the keyword of a nested row.
    std::vector<std::string> words;
    std::vector<Column> members;  ///< Of an object, or of each nested row.
    std::optional<Value> fallback;
    std::optional<float> min;
    std::optional<float> max;
    std::optional<int> count;  ///< Of a list or of nested rows.
    bool numbered = false;     ///< A word may end in 2, 3 or 4, for the second to fourth of its kind.
    bool isList = false;
    bool unique = false;
    bool rising = false;

    bool IsNested() const { return type == Type::Object || type == Type::Rows; }
};

/// The columns that the children of `declaration` declare.
std::vector<Column> ReadColumns(const Line& declaration);

}  // namespace wt::content
