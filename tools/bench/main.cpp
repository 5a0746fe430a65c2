/*
 * Benches the registered scenes and prints JSON lines on stdout: one for a measured scene, then
 * one of totals. RunAll times a first frame before any scene runs, then gives each scene that
 * passes the filter a freshly booted driver, and times a save at the end. Within a scene,
 * Run::Load comes first, as Run::Measure prints the loadMs_ it leaves behind. Measure also sets
 * overCap_, which RunAll gathers into the process's exit status.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "bench/bench.h"
#include "engine/core/run/runtime.h"
#include "engine/io/json/json.h"
#include "engine/render/renderer.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/saves/save_folder.h"
#include "game/core/data/saves/saved_records.h"

namespace wt::bench {
namespace {

// Runs from its construction. Assigning a fresh one restarts it, which is how FrameTimes gets
// intervals that adjoin.
class Stopwatch {
public:
    double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

/// Notes how long each frame takes, for as long as it lives.
class FrameTimes : public Tracked {
public:
    FrameTimes() {
        // Starts at the end of the frame before, since scenes load before any later listener hears of the new one.
        Runtime::On(Phase::FrameEnd).Connect(this, [this] { ms.push_back(std::exchange(watch, {}).Ms()); });
    }

    Stopwatch watch;
    std::vector<double> ms;
};

// Keeps three decimals: 16.66671 becomes 16.667.
Json Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. Of 200 values, p50
// is at index 100, p99 at 198 and max at 199, with no blending between neighbours.
Json Percentiles(std::vector<double> values) {
    std::ranges::sort(values);
    return Json::Object{{"p50", Rounded(values[values.size() / 2])},
                        {"p99", Rounded(values[values.size() * 99 / 100])},
                        {"max", Rounded(values.back())}};
}

// The watch is declared before the driver, so the driver's construction counts. The result is
// taken before the driver is destroyed, so its teardown does not.
double FirstFrameMs() {
    const Stopwatch watch;
    const playtest::Driver game;
    Renderer::DrawFrame();
    return watch.Ms();
}

double SaveMainThreadMs() {
    playtest::Driver game({.profile = "all-unlocked"});
    game.Boot();
    SaveFolder folder(game.DataFolder() + "/bench", Runtime::Get<SavedRecords>());
    // The median, since a single save on a busy machine measures the scheduler.
    std::array<double, 9> times;
    for (double& time : times) {
        // Waits for the previous round's worker outside the timed part, so that only the call to
        // StartWorkerSave is measured.
        folder.WaitForWorker();
        const Stopwatch watch;
        folder.StartWorkerSave();
        time = watch.Ms();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// False when a scene went over a cap.
bool RunAll(std::string_view filter) {
    bool withinCaps = true;
    const double firstFrameMs = FirstFrameMs();
    for (const auto& [name, play] : Scene::All()) {
        // An empty filter is found in any name, so it keeps all scenes.
        if (name.find(filter) == std::string::npos) continue;
        playtest::Driver game({.profile = "all-unlocked"});
        // The game draws every frame, so by the time a scene starts it has drawn its boot screen and the world.
        Renderer::DrawFrame();
        game.Boot();
        // Frames are timed as on the phone, where a save's worker never holds one up.
        DataManager::Instance()->savesKeepPace = false;
        Renderer::DrawFrame();
        Run run(game);
        play(run);
        // No short cut here: after one scene over its cap the rest still run, and the result stays
        // false.
        withinCaps &= !run.IsOverCap();
    }
    const double saveMs = SaveMainThreadMs();
    rusage usage{};
    // The peak of the whole process, all scenes and the saves included. Linux counts it in
    // kilobytes, so 204800 is printed as 200.
    getrusage(RUSAGE_SELF, &usage);
    const Json totals = Json::Object{{"firstFrameMs", Rounded(firstFrameMs)},
                                     {"peakRssMb", usage.ru_maxrss / 1024},
                                     {"saveMainThreadMs", Rounded(saveMs)}};
    fmt::print("{}\n", totals.Dump());
    return withinCaps;
}

}  // namespace

// A local static is built at the first call, so scenes defined at namespace scope in other files
// can use it whatever the order of static initialisation. The map also makes scenes run in order
// of name.
std::map<std::string, Scene::Play>& Scene::All() {
    static std::map<std::string, Play> scenes;
    return scenes;
}

// Keeps the longest frame, not the sum: frames of 4, 90 and 7 ms give 90. The maximum needs at
// least one entry, so the closing Step has to end a frame.
void Run::Load(const std::function<void()>& steps) {
    FrameTimes frames;
    steps();
    game.Step();
    loadMs_ = std::ranges::max(frames.ms);
}

// `frames` must be above 0, since Percentiles cannot take an empty list.
void Run::Measure(const std::string& scene, const EachFrame& eachFrame, int frames) {
    Renderer::DrawFrame();
    std::vector<double> updates;
    std::vector<double> drawn;
    RenderStats most;
    for (int frame = 0; frame < frames; ++frame) {
        // Runs before the watch starts, so the cost of the input is left out of updateMs.
        if (eachFrame) eachFrame(frame);
        const Stopwatch watch;
        game.Step();
        updates.push_back(watch.Ms());
        // Frame 0 passes this test, so `drawn` gets at least one entry.
        if (frame % kFramesPerDrawn != 0) continue;
        Renderer::DrawFrame();
        // The same watch is still running, so frameMs holds the update and the draw together.
        drawn.push_back(watch.Ms());
        // The two maxima are kept apart and may come from different frames.
        most = {std::max(most.drawCalls, Renderer::Stats().drawCalls),
                std::max(most.triangles, Renderer::Stats().triangles)};
    }
    const Json line = Json::Object{{"scene", scene},
                                   {"updateMs", Percentiles(updates)},
                                   {"frameMs", Percentiles(drawn)},
                                   {"drawCalls", most.drawCalls},
                                   {"triangles", most.triangles},
                                   {"triangleHeadroom", kTriangleCap - most.triangles},
                                   {"loadMs", Rounded(loadMs_)}};
    fmt::print("{}\n", line.Dump());
    overCap_ = most.triangles > kTriangleCap;
    if (overCap_) {
        fmt::print(stderr, "bench: {} draws {} triangles in a frame, over the {} that a view may\n", scene,
                   most.triangles, kTriangleCap);
    }
}

}  // namespace wt::bench

int main(int argc, char** argv) try {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        throw std::invalid_argument("usage: bench [FILTER]  (only the scenes whose name contains FILTER)");
    }
    // Set before anything starts SDL, which reads it when its video starts; the 1 replaces a value
    // already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return wt::bench::RunAll(argc == 2 ? argv[1] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
