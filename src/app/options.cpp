/*
 * Reads the command line into `GameOptions` through CLI11, with the window size taken as text and
 * checked by `ParseSize` afterwards.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/core/boot/version.h"

namespace wt {
namespace {

constexpr int kLeastSide = 120;
constexpr int kGreatestSide = 8192;

IVec2 ParseSize(const std::string& text) {
    IVec2 size;
    char rest = 0;
    // The `%c` catches leftover text: "540x960" fills two fields and passes, "540x960p" fills
    // three and fails. Five digits at most keep each number within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // A size out of range is refused, not adjusted: 100x960 clamps to 120x960, which differs from
    // what was typed.
    if (!parsed || size != glm::clamp(size, kLeastSide, kGreatestSide)) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, such as 540x960, and not " + text);
    }
    return size;
}

}  // namespace

std::optional<GameOptions> ParseOptions(int argc, char** argv, const std::string& description,
                                        const std::vector<ExtraOption>& extras) {
    GameOptions options;
    std::string size = "540x960";
    CLI::App parser(description);
    parser.set_version_flag("--version", std::string("Wildtrail ") + kAppVersion);
    parser.add_option("--data-dir", options.dataDir, "Where saves and preferences live")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "A JSON file of settings")->type_name("FILE");
    parser.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    for (const ExtraOption& extra : extras) {
        parser.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'));
    }
    try {
        // Only the help and version requests are caught below; other parse errors go on to the
        // caller.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }
    options.size = ParseSize(size);
    return options;
}

}  // namespace wt
