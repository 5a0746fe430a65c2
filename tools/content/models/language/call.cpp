/*
 * Works out the words of one line on demand and notes each field it finds by name. ReadArguments
 * sorts the plain arguments into numbers and a paint, the other readers look up single fields, and
 * RefuseUnread comes last, since a field not asked for by then counts as a mistake.
 */
#include "content/models/language/call.h"

#include <algorithm>

namespace wt::content::models {

void Call::ReadArguments() {
    for (const std::vector<Value>& arguments : node.argumentSets) {
        std::vector<Numbers> given;
        for (const Value& argument : arguments) {
            Term term = scope.Evaluate(argument);
            if (term.paint) {
                paint = std::move(term.paint);
            } else {
                given.push_back(std::move(term.numbers));
            }
        }
        // A set with just a paint leaves the earlier numbers alone: after `box 2,3 #f00`, an edit
        // that gives `#00f` still has 2,3.
        if (!given.empty()) numbers = std::move(given);
    }
}

const Value* Call::Find(std::string_view key) {
    const Value* value = node.Find(key);
    if (value) asked_.push_back(key);
    return value;
}

float Call::Number(std::string_view key, float fallback) {
    const Value* value = Find(key);
    return value ? scope.EvaluateNumber(*value) : fallback;
}

std::optional<Vec2> Call::Pair(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    const Numbers pair = scope.EvaluateNumbers(*value, 2, 2);
    return Vec2(pair[0], pair[1]);
}

std::optional<Vec3> Call::Triple(std::string_view key, bool allowOne) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    const Numbers list = scope.EvaluateNumbers(*value, allowOne ? 1 : 3, 3);
    // The limits of 1 to 3 let a pair through, so it is refused here.
    if (list.size() == 2) Fail("{}= takes one number or three", key);
    return list.size() == 1 ? Vec3(list[0]) : Vec3(list[0], list[1], list[2]);
}

void Call::RefuseUnread() const {
    for (const auto& [key, value] : node.fields) {
        if (IsPlacementField(key) || std::ranges::count(asked_, key)) continue;
        value.Where().Fail("{} has no field \"{}\"", node.verb, key);
    }
}

}  // namespace wt::content::models
