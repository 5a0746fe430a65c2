#pragma once

#include <string>

/// Big numbers as short text: "1 K", "2.5 million". Numbers below `startShortScale`, or below 1000, stay whole.
namespace wt::ShortScale {

struct ShortScaleData {
    std::string value;
    std::string symbol;
};

/// The number, a space and its scale word, which may be empty. It shows two decimals below 1 and from a million on,
/// and none between, whatever `precision` says.
std::string ParseDouble(double value, int precision = 3, double startShortScale = 1e6, bool useSymbol = false);
std::string ParseFloat(float value, int precision = 3, float startShortScale = 1e6f, bool useSymbol = false);
std::string ParseInt(int value, int precision = 3, int startShortScale = 1'000'000, bool useSymbol = false);

/// The number, with at most `precision` decimals, apart from its scale word.
ShortScaleData ParseDoubleSplit(double value, int precision = 3, double startShortScale = 1e6, bool useSymbol = false);
ShortScaleData ParseFloatSplit(float value, int precision = 3, float startShortScale = 1e6f, bool useSymbol = false);
ShortScaleData ParseIntSplit(int value, int precision = 3, int startShortScale = 1'000'000, bool useSymbol = false);

}  // namespace wt::ShortScale
