#pragma once

/// The crowded states that screens are looked at in.
namespace wt::playtest::crowds {

/// The most of a currency that the tours give: more than any prize pays at once, and seven digits.
inline constexpr int kMostMoney = 9'999'999;

}  // namespace wt::playtest::crowds
