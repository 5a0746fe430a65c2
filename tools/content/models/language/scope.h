#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/source.h"
#include "engine/math/math.h"

namespace wt::content::models {

/// A colour or a two-colour gradient, which remembers the named colour that it is a shade of.
struct Paint {
    Vec3 from{1};
    Vec3 to{1};
    std::string name;
    Vec3 namedColor{1};
    bool none = false;  ///< Cuts away what it covers.
};

using Numbers = std::vector<float>;

/// What a word of a source means: a paint, or else numbers.
struct Term {
    Numbers numbers;
    std::optional<Paint> paint;
};

/// The `let`s of a file and a model. They are worked out on use, so that one that is overridden changes the others.
using Definitions = std::map<std::string, Value, std::less<>>;

/// The names that a line can use, and the arithmetic on them.
class Scope {
public:
    explicit Scope(const Definitions& definitions) : definitions_(&definitions) {}
    /// A scope inside this one, which must outlive it.
    Scope Inner() const;

    void Set(std::string name, Term term) { terms_.emplace_back(std::move(name), std::move(term)); }
    /// Makes this the `index`th of `count` copies: sets `i` and `t`, and what lists, ranges and chances give.
    void SetCopy(int index, int count);

    std::optional<Term> Find(std::string_view name) const;
    Term Evaluate(const Value& value) const;
    /// Fails unless there are `fewest` to `most` numbers.
    Numbers EvaluateNumbers(const Value& value, std::size_t fewest, std::size_t most) const;
    float EvaluateNumber(const Value& value) const { return EvaluateNumbers(value, 1, 1)[0]; }

private:
    friend class Expression;

    const Definitions* definitions_;
    const Scope* outer_ = nullptr;
    std::vector<std::pair<std::string, Term>> terms_;
    int copy_ = 0;
    float share_ = 0;
    std::uint32_t seed_ = 0;
    int depth_ = 0;
};

/// A repeatable number in 0..1.
float Chance(std::uint32_t seed);

}  // namespace wt::content::models
