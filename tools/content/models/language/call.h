#pragma once

#include "content/models/language/library.h"

namespace wt::content::models {

/// One copy of a line, with its words worked out. It notes the fields that are asked for, to refuse the rest.
class Call {
public:
    Call(const Node& line, const Scope& names) : node(line), scope(names) {}

    const Node& node;
    const Scope& scope;
    std::vector<Numbers> numbers;  ///< The arguments that are not colours.
    std::optional<Paint> paint;

    /// Fills `numbers` and `paint`. What an `edit` gives replaces what the line had.
    void ReadArguments();

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) const {
        node.where.Fail(reason, std::forward<Args>(args)...);
    }

    bool Flag(std::string_view flag) const { return node.flags.contains(flag); }
    const Value* Find(std::string_view key);
    float Number(std::string_view key, float fallback);
    std::optional<Vec2> Pair(std::string_view key);
    /// Three numbers, or one for all three axes where `allowOne`.
    std::optional<Vec3> Triple(std::string_view key, bool allowOne = false);
    void RefuseUnread() const;

private:
    std::vector<std::string_view> asked_;
};

}  // namespace wt::content::models
