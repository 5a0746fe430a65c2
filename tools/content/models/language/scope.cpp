/*
 * Works out a word such as `2*w,5..9` as a list of numbers or a paint, by recursive descent
 * straight over its text. Expression first narrows the text to the choice for the current copy,
 * then takes signs, names and digits from its front until nothing is left. Names go back to
 * Scope::Find, which searches the nested scopes outwards and then evaluates a definition in a
 * scope of its own. The copy, share and seed that SetCopy stores steer `|`, `..` and `~`.
 */
#include "content/models/language/scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/math/color.h"

namespace wt::content::models {
namespace {

constexpr int kDeepestDefinition = 16;

/// Lighter or darker by a share. Darker is also richer, as a painter would shade it.
Vec3 Shaded(Vec3 color, float share) {
    if (share >= 0) return glm::mix(color, kOne, share);
    // A share of -0.5 turns a channel of 0.25 into 0.25 to the power 1.5, or 0.125, times 0.6,
    // which is 0.075. The limit of 0 keeps shares below -1.25 from giving negative colours.
    return glm::pow(color, Vec3(1 - share)) * std::max(1 + share * 0.8f, 0.0f);
}

}  // namespace

/// Reads one word. From the loosest bond to the tightest: `,`; `<` `>` `==`; `..` `~`; `+` `-`; `*` `/` `%`.
class Expression {
public:
    Expression(const Scope& scope, const Value& value) : scope_(scope), value_(value), rest_(value.Text()) {
        // Copies take the choices in turn: for copy 4 of `a|b|c`, 4 % 3 skips one choice and
        // leaves `b`. A word without `|` has one choice, so nothing is skipped.
        for (int skip = scope.copy_ % (std::ranges::count(rest_, '|') + 1); skip > 0; --skip) {
            rest_.remove_prefix(rest_.find('|') + 1);
        }
        rest_ = rest_.substr(0, rest_.find('|'));
    }

    Term Read() {
        Term term;
        // Colours are tried first, since ReadShade takes nothing from the text when it finds none,
        // and ReadList can start at the same place. After a colour, `>` therefore begins a
        // gradient, while between numbers it compares.
        if ((term.paint = ReadShade())) {
            if (Take(">")) {
                const std::optional<Paint> end = ReadShade();
                if (!end) Fail("a gradient ends in a colour");
                term.paint->to = end->to;
            }
        } else {
            term.numbers = ReadList();
        }
        // Text that no rule took, such as the `px` of `3px`, ends up here.
        if (!rest_.empty()) Fail(fmt::format("cannot read \"{}\"", rest_));
        // Catches a division by zero, which float arithmetic lets pass as infinity or NaN.
        if (!std::ranges::all_of(term.numbers, [](float n) { return std::isfinite(n); })) Fail("this is no number");
        return term;
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        value_.Where().Fail("{}, in \"{}\"", reason, value_.Text());
    }

    bool Take(std::string_view sign) {
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    // Looks without taking. A name stops at `-` and `.`, so `red-20` and `w.x` both split after
    // the name.
    std::string_view PeekName() const {
        if (rest_.empty() || !(std::isalpha(rest_[0]) || rest_[0] == '#')) return {};
        return {rest_.begin(),
                std::find_if(rest_.begin() + 1, rest_.end(), [](char c) { return !std::isalnum(c) && c != '_'; })};
    }

    std::optional<Paint> ReadShade() {
        const std::string_view name = PeekName();
        std::optional<Paint> paint;
        if (name.starts_with('#')) {
            const std::optional<Color> color = Color::Parse(name);
            if (!color) Fail("a colour is #rgb or #rrggbb");
            paint = Paint{color->Rgb(), color->Rgb()};
        } else if (name == "none") {
            paint = Paint{.none = true};
        } else if (const std::optional<Term> term = name.empty() ? std::nullopt : scope_.Find(name)) {
            paint = term->paint;
        }
        if (!paint) return paint;
        // The name is taken only once it has proved to be a paint. A name that means numbers is
        // left for ReadAtom.
        Take(name);
        if (rest_.starts_with('+') || rest_.starts_with('-')) {
            // ReadAtom takes the sign along with the number, so `-20` gives a share of -0.2. Just
            // one such step is read, and a second is left over for Read to refuse.
            const float share = ReadAtom().front() / 100;
            paint->from = Shaded(paint->from, share);
            paint->to = Shaded(paint->to, share);
        }
        return paint;
    }

    /// A single number pairs with each of a list.
    Numbers Combine(Numbers left, const Numbers& right, auto operation) const {
        // The left side is stretched here and a single right number is reused by the modulo below,
        // so `2*(1,3)` and `(1,3)*2` both give 2,6.
        if (left.size() == 1) left.resize(right.size(), left.front());
        if (right.size() != 1 && right.size() != left.size()) Fail("the lists differ in length");
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = operation(left[i], right[i % right.size()]);
        return left;
    }

    Numbers ReadList() {
        Numbers list = ReadComparison();
        while (Take(",")) std::ranges::copy(ReadComparison(), std::back_inserter(list));
        return list;
    }

    Numbers ReadComparison() {
        Numbers left = ReadRange();
        // The result is 1 or 0 for each number. Comparisons do not chain.
        if (Take("==")) return Combine(left, ReadRange(), std::equal_to());
        if (Take("<")) return Combine(left, ReadRange(), std::less());
        if (Take(">")) return Combine(left, ReadRange(), std::greater());
        return left;
    }

    Numbers ReadRange() {
        Numbers from = ReadSum();
        // The third of five copies has a share of 0.5, so `2..10` gives it 6.
        if (Take("..")) return Combine(from, ReadSum(), [&](float a, float b) { return Lerp(a, b, scope_.share_); });
        if (!Take("~")) return from;
        // Mixing the scope's seed, the place in the word and the word's text makes the chance
        // repeatable from run to run, yet lets it vary between copies and between several `~` in
        // one word. Each number of a list then takes the next seed.
        std::uint32_t seed = scope_.seed_ * 131 + rest_.size();
        for (const char letter : value_.Text()) seed = seed * 31 + letter;
        return Combine(from, ReadSum(), [&](float a, float b) { return Lerp(a, b, Chance(seed++)); });
    }

    Numbers ReadSum() {
        // The loop does not take the sign but leaves it to ReadAtom, so a difference is a sum with
        // a negative product: `5-2*3` is 5 + (-2*3), or -1.
        Numbers sum = ReadProduct();
        while (rest_.starts_with('+') || rest_.starts_with('-')) sum = Combine(sum, ReadProduct(), std::plus());
        return sum;
    }

    Numbers ReadProduct() {
        Numbers product = ReadAtom();
        while (true) {
            if (Take("*")) {
                product = Combine(product, ReadAtom(), std::multiplies());
            } else if (Take("/")) {
                product = Combine(product, ReadAtom(), std::divides());
            } else if (Take("%")) {
                product = Combine(product, ReadAtom(), [](float a, float b) { return std::fmod(a, b); });
            } else {
                return product;
            }
        }
    }

    Numbers ReadAtom() {
        if (Take("-")) return Combine({0}, ReadAtom(), std::minus());
        if (Take("+")) return ReadAtom();
        // Angles are in degrees. The opening bracket is part of the sign, so a plain name `sin`
        // can still be a variable.
        if (Take("sin(")) return Combine(ReadBracket(), {kDegToRad}, [](float a, float b) { return std::sin(a * b); });
        if (Take("cos(")) return Combine(ReadBracket(), {kDegToRad}, [](float a, float b) { return std::cos(a * b); });
        if (Take("abs(")) return Combine(ReadBracket(), {0}, [](float a, float) { return std::abs(a); });
        if (Take("(")) return ReadBracket();
        if (const std::string_view name = PeekName(); !name.empty()) return ReadVariable(name);

        float number = 0;
        // Cut before `..`, or the parser would take `2.` from `2..10` and leave `.10` behind.
        const std::string_view digits = rest_.substr(0, rest_.find(".."));
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
        if (error != std::errc()) Fail("a number is missing");
        rest_.remove_prefix(end - rest_.begin());
        return {number};
    }

    Numbers ReadBracket() {
        Numbers list = ReadList();
        if (!Take(")")) Fail("a bracket is not closed");
        return list;
    }

    Numbers ReadVariable(std::string_view name) {
        const std::optional<Term> term = scope_.Find(name);
        if (!term) Fail(fmt::format("unknown word \"{}\"", name));
        if (term->paint) Fail(fmt::format("\"{}\" is a colour, not a number", name));
        Take(name);
        for (std::size_t axis = 0; const char* suffix : {".x", ".y", ".z"}) {
            // An axis beyond the end takes the last number, so `.z` of 4,7 is 7 and a single
            // number serves all three axes.
            if (Take(suffix)) return {term->numbers[std::min(axis, term->numbers.size() - 1)]};
            ++axis;
        }
        return term->numbers;
    }

    const Scope& scope_;
    const Value& value_;
    std::string_view rest_;
};

Scope Scope::Inner() const {
    Scope inner(*definitions_);
    // Outer names are reached through this pointer and not copied, while the copy state is copied,
    // so SetCopy on the inner scope leaves the outer one as it was.
    inner.outer_ = this;
    inner.copy_ = copy_;
    inner.share_ = share_;
    inner.seed_ = seed_;
    return inner;
}

void Scope::SetCopy(int index, int count) {
    copy_ = index;
    // The share runs from 0 for the first copy to 1 for the last. A lone copy takes the middle,
    // which also avoids dividing by zero.
    share_ = count > 1 ? static_cast<float>(index) / (count - 1) : 0.5f;
    // Builds on the seed that is there, so the copies inside a copy depend on both indices.
    seed_ = seed_ * 97 + index + 1;
    Set("i", {{static_cast<float>(index)}});
    Set("t", {{share_}});
}

std::optional<Term> Scope::Find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->outer_) {
        // Searched from the back, because Set appends: the newest value of a name hides the older
        // ones.
        for (auto entry = scope->terms_.rbegin(); entry != scope->terms_.rend(); ++entry) {
            if (entry->first == name) return entry->second;
        }
    }
    const auto definition = definitions_->find(name);
    if (definition == definitions_->end()) return std::nullopt;
    const Value& value = definition->second;
    // Every definition that leads to another adds a level, so a circle of lets ends here and does
    // not recurse without end.
    if (depth_ > kDeepestDefinition) value.Where().Fail("\"{}\" is defined by itself", name);
    // A definition sees other definitions but no local names, not even `i` or `t`. Its copy, share
    // and seed are 0, so it means the same for every line that uses it.
    Scope top(*definitions_);
    top.depth_ = depth_ + 1;
    Term term = top.Evaluate(value);
    // With `skin` as #fc9, `face` defined as `skin` has the same colour and takes the name `face`.
    // `dark` defined as `skin-20` differs from the named colour, so it stays a shade of `skin`.
    const bool isShadeOfAnother = term.paint && !term.paint->name.empty() && term.paint->from != term.paint->namedColor;
    if (term.paint && !isShadeOfAnother) {
        term.paint->name = name;
        term.paint->namedColor = term.paint->from;
    }
    return term;
}

Term Scope::Evaluate(const Value& value) const {
    return Expression(*this, value).Read();
}

Numbers Scope::EvaluateNumbers(const Value& value, std::size_t fewest, std::size_t most) const {
    Numbers numbers = Evaluate(value).numbers;
    // A paint has no numbers, so it fails here too when at least one is required.
    if (numbers.size() < fewest || numbers.size() > most) {
        value.Where().Fail("\"{}\" should be {} number(s)", value.Text(),
                           fewest == most ? fmt::format("{}", most) : fmt::format("{} to {}", fewest, most));
    }
    return numbers;
}

float Chance(std::uint32_t seed) {
    // Unsigned arithmetic wraps, so the mixing gives the same bits everywhere. The added constant
    // keeps a seed of 0 from staying 0. The lowest 16 bits make the result, with both 0 and 1
    // possible.
    seed = (seed ^ seed >> 16) * 0x45D9F3B + 0x9E3779B9;
    seed = (seed ^ seed >> 16) * 0x45D9F3B;
    return static_cast<float>((seed ^ seed >> 16) & 0xFFFF) / 0xFFFF;
}

}  // namespace wt::content::models
