/*
 * Runs the content command named by the first argument, with the rest of the command line packed
 * into a Job. The exit status is 2 for wrong usage, 1 when a command throws and 0 otherwise.
 */
#include <fmt/format.h>

#include <exception>
#include <map>
#include <ranges>

#include "content/commands.h"

int main(int argc, char** argv) {
    using namespace wt::content;
    const std::map<std::string, void (*)(const Job&)> commands = {
        {"ball_sort", CompileBallSort}, {"maps", CompileMaps},      {"models", CompileModels},
        {"music", CompileMusic},        {"preview", PreviewModels}, {"sounds", CompileSounds},
        {"tables", CompileTables},      {"tracks", CompileTracks},  {"races", CompileRaces},
    };

    // The count is tested first, as argv[1] may be null.
    if (argc < 4 || !commands.contains(argv[1])) {
        fmt::print(stderr, "usage: contentc {} SOURCE_DIR OUTPUT_DIR [ARGUMENT...]\n",
                   fmt::join(std::views::keys(commands), "|"));
        return 2;
    }
    try {
        // With exactly four entries in argv the last range is empty.
        commands.at(argv[1])({argv[2], argv[3], {argv + 4, argv + argc}});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
