/*
 * Writes a number as short text by dividing it by 1000 until it is small enough, then naming the
 * number of divisions with a symbol or a word. The int and float versions widen to double and
 * share that one path. ParseDoubleSplit picks the scale and Grouped writes the digits, while
 * ParseDouble chooses the decimals and joins the two parts.
 */
#include "game/core/util/short_scale.h"

#include <fmt/core.h>

#include <cmath>
#include <span>

namespace wt::ShortScale {
namespace {

// The position is the meaning: entry i stands for 1000 to the power i + 1. Case matters too, as
// "q" is 1e15 and "Q" is 1e18.
constexpr const char* kSymbols[] = {"K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D"};

// clang-format off
constexpr const char* kWords[] = {
    "thousand", "million", "billion", "trillion", "quadrillion", "quintillion", "sextillion", "septillion",
    "octillion", "nonillion", "decillion", "undecillion", "duodecillion", "tredecillion", "quattuordecillion",
    "quindecillion", "sexdecillion", "septendecillion", "octodecillion", "novemdecillion", "vigintillion",
    "unvigintillion", "duovigintillion", "trevigintillion", "quattuorvigintillion", "quinvigitillion",
    "sexvigintillion", "septenvigitillion", "octovigintillion", "novemvigitillion", "trigintillion",
    "untrigintillion", "duotrigintillion", "tretrigintillion", "quattuortrigintillion", "quintrigintillion",
    "sextrigintillion", "septentrigintillion", "octotrigintillion", "novemtrigintillion", "quadragintillion",
    "unquadragintillion", "duoquadragintillion", "trequadragintillion", "quattuorquadragintillion",
    "quinquadragintillion", "sexquadragintillion", "septenquadragintillion", "octoquadragintillion",
    "novemquadragintillion", "quinquagintillion", "unquinquagintillion", "duoquinquagintillion",
    "trequinquagintillion", "quattuorquinquagintillion", "quinquinquagintillion", "sexquinquagintillion",
    "septenquinquagintillion", "octoquinquagintillion", "novemquinquagintillion", "sexagintillion",
    "unsexagintillion", "duosexagintillion", "tresexagintillion", "quattuorsexagintillion", "quinsexagintillion",
    "sexsexagintillion", "septensexagintillion", "octosexagintillion", "novemsexagintillion", "septuagintillion",
    "unseptuagintillion", "duoseptuagintillion", "treseptuagintillion", "quattuorseptuagintillion",
    "quinseptuagintillion", "sexseptuagintillion", "septenseptuagintillion", "octoseptuagintillion",
    "novemseptuagintillion", "octogintillion", "unoctogintillion", "duooctogintillion", "treoctogintillion",
    "quattuoroctogintillion", "quinoctogintillion", "sexoctogintillion", "septenoctogintillion",
    "octooctogintillion", "novemoctogintillion", "nonagintillion", "unnonagintillion", "duononagintillion",
    "trenonagintillion", "quattuornonagintillion", "quinnonagintillion", "sexnonagintillion", "septennonagintillion",
    "octononagintillion", "novemnonagintillion", "centillion"};
// clang-format on

/// Rounded down, grouped in thousands, and without trailing zeros or a lone zero before the point.
std::string Grouped(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The floor goes towards minus infinity, so a negative number grows in size: -0.001 at two
    // decimals becomes -0.01.
    const double floored = std::floor(value * scale) / scale;
    // The # keeps the point even at zero decimals. The comma loop counts from that point, and the
    // trimming of zeros stops at it, so "100." does not shrink to "1". The sign is left out here
    // and put back at the end, so that it does not upset the grouping.
    std::string text = fmt::format("{:#.{}f}", std::abs(floored), decimals);
    // Works from right to left, so the places still to come do not shift: "1234567." gets commas
    // at 4 and then 1, which gives "1,234,567.".
    for (auto place = static_cast<int>(text.find('.')) - 3; place > 0; place -= 3) text.insert(place, ",");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // 0.5 becomes ".5", and a number floored to zero becomes an empty string. ParseDouble puts the
    // zero back; the split functions hand the text out as it is.
    if (text.starts_with('0')) text.erase(0, 1);
    return floored < 0 ? "-" + text : text;
}

}  // namespace

ShortScaleData ParseDoubleSplit(double value, int precision, double startShortScale, bool useSymbol) {
    // Grouped would turn zero into an empty string.
    if (value == 0) return {"0", ""};
    if (std::abs(value) < 1000 || std::abs(value) < startShortScale) return {Grouped(value, precision), ""};
    const auto words = useSymbol ? std::span<const char* const>(kSymbols) : std::span<const char* const>(kWords);
    std::size_t steps = 0;
    // The loop also stops when the names run out, and the number then keeps its size: 1e36 with
    // symbols reads "1,000 D".
    for (; std::abs(value) >= 1000 && steps < words.size(); ++steps) value /= 1000;
    // With no division done this index would wrap around, so the early return for sizes below 1000
    // must cover all that the loop's own test turns away.
    return {Grouped(value, precision), words[steps - 1]};
}

ShortScaleData ParseFloatSplit(float value, int precision, float startShortScale, bool useSymbol) {
    return ParseDoubleSplit(value, precision, startShortScale, useSymbol);
}

ShortScaleData ParseIntSplit(int value, int precision, int startShortScale, bool useSymbol) {
    return ParseDoubleSplit(value, precision, startShortScale, useSymbol);
}

std::string ParseDouble(double value, int /*precision*/, double startShortScale, bool useSymbol) {
    // Negative values count as below 1, so they get two decimals at any size. Without decimals a
    // scaled number loses its fraction: 1999 with a start of 1000 reads "1 K".
    const int decimals = value < 1 || value >= 1e6 ? 2 : 0;
    auto [number, word] = ParseDoubleSplit(value, decimals, startShortScale, useSymbol);
    // Restores the zero that Grouped strips, after the sign if there is one: ".5" becomes "0.5"
    // and "-.5" becomes "-0.5". A value such as -0.999 is floored to "-1", which has lost no zero
    // and must not become "-01".
    if (value != 0 && std::abs(value) < 1 && number != "-1") number.insert(number.starts_with('-') ? 1 : 0, "0");
    return number + " " + word;
}

std::string ParseFloat(float value, int precision, float startShortScale, bool useSymbol) {
    return ParseDouble(value, precision, startShortScale, useSymbol);
}

std::string ParseInt(int value, int precision, int startShortScale, bool useSymbol) {
    return ParseDouble(value, precision, startShortScale, useSymbol);
}

}  // namespace wt::ShortScale
