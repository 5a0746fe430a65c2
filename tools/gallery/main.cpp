/*
 * Runs the gallery from the command line. After main settles the window size, output folder and
 * filter, Run goes through the registered folders and PaintFolder lets the sections of each one
 * paint. Errors are gathered on the way and decide the exit code at the end.
 */
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "gallery/gallery.h"

namespace wt::gallery {
namespace {

/// A filter that starts with one folder's name rules the others out, so they need not even be set up.
bool MayMatch(const std::string& folder, const std::string& filter) {
    // "maps/room" and "maps" both name the folder maps. "room" names none, so all folders are
    // tried and each picture is matched by itself.
    const std::string named = filter.substr(0, filter.find('/'));
    return folder == named || !Section::All().contains(named);
}

int PaintFolder(const std::string& outDir, const std::string& name, const std::string& filter, IVec2 window) {
    Folder folder(outDir, name, filter, window);
    for (const Section* section : Section::All().at(name)) {
        // Lives for one turn of the loop, so no section inherits another's runtime. It stays empty
        // for a section that brings its own.
        std::optional<Runtime> runtime;
        if (section->runsIn == RunsIn::FreshRuntime) runtime.emplace();
        section->paint(folder);
    }
    const int count = folder.Finish();
    if (count > 0) fmt::print("{}/{}: {} pictures\n", outDir, name, count);
    return count;
}

int Run(const std::string& outDir, const std::string& filter, IVec2 window) {
    Log::Capture log;
    int pictures = 0;
    for (const auto& folder : Section::All()) {
        const std::string& name = folder.first;
        // Guarded by folder: if a section throws outside Folder::Add, that folder misses its
        // contact sheets, but the others still run.
        if (MayMatch(name, filter)) Log::Guarded(name, [&] { pictures += PaintFolder(outDir, name, filter, window); });
    }
    std::vector<std::string> errors = log.TakeErrors();
    // A filter that matches nothing counts as a failure, unless an error already explains the lack
    // of pictures.
    if (pictures == 0 && errors.empty()) errors.push_back(fmt::format("no picture matches \"{}\"", filter));
    for (const std::string& error : errors) fmt::print(stderr, "gallery: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace wt::gallery

int main(int argc, char** argv) {
    wt::IVec2 window{540, 960};
    if (argc >= 3 && std::string_view(argv[1]) == "--size") {
        // A bad size leaves argc negative, which leads to the usage text below before argv[1] is
        // read.
        if (std::sscanf(argv[2], "%dx%d", &window.x, &window.y) != 2 || window.x <= 0 || window.y <= 0) argc = 0;
        argc -= 2;
        argv += 2;
    }
    const bool help = argc == 2 && std::string_view(argv[1]) == "--help";
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(help ? stdout : stderr,
                   "usage: gallery [--size WxH] OUT_DIR [FILTER]  (only pictures whose folder/name contains FILTER; "
                   "WxH is the window of the screens, 540x960 by default)\n");
        return help ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Set before any runtime starts, because SDL reads it when it opens audio. The dummy driver
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return wt::gallery::Run(argv[1], argc == 3 ? argv[2] : "", window);
}
