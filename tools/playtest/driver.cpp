/*
 * Runs a whole game inside the calling process, one frame at a time. Launch builds and boots it on
 * a virtual clock, and the waits here are made of Step, which turns an error in the captured log
 * into a Failure right after its frame. Quit and KillAndRestart leave the time in options_.clock
 * and the random stream in draws_, from which the next Launch goes on.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "engine/io/storage/files.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/render/renderer.h"
#include "game/core/data/saves/saved_records.h"
#include "game/core/data/saves/simple_data_save.h"
#include "game/core/flow/calm_moment.h"
#include "game/core/flow/gameplay_manager.h"
#include "vendors/vendors.h"

namespace wt::playtest {
namespace {

namespace fs = std::filesystem;

/// How often a wait looks at the screen, which costs more than a frame does.
constexpr int kFramesPerLook = 3;

std::string MakeTemporaryFolder() {
    // mkdtemp replaces the X's in place, so the pattern is a writable string that then holds the
    // folder's real name.
    std::string pattern = fs::temp_directory_path() / "wildtrail-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
    return pattern;
}

}  // namespace

void InstallProfile(const std::string& name, const std::string& dataFolder) {
    // Profiles are looked for beside the running program, whatever the working folder is. Only the
    // last part of the name counts: "old/rich" gives "rich".
    const fs::path profile = fs::read_symlink("/proc/self/exe").parent_path() / "profiles" / fs::path(name).filename();
    if (!fs::is_directory(profile)) throw Failure("there is no profile " + name);
    for (const SaveFile file : kSaveFiles) {
        const std::string target = fs::path(dataFolder) / "DT" / FileNameOf(file);
        // Removed even when the profile has no such file, or a save from before would mix with the
        // profile's.
        Files::Remove(target);
        const auto json = Files::Read((profile / FileNameOf(file)).replace_extension(".json"));
        if (json && !SimpleDataSave::SaveText(*json, target)) throw Failure("cannot write " + target);
    }
    // Always written: a profile without preferences replaces those in the folder with an empty
    // object.
    Files::WriteAtomic(dataFolder + "/prefs.json", Files::Read(profile / "prefs.json").value_or("{}"));
}

// ownsFolder_ has to be settled from options_ before the body fills in dataDir, as it decides
// whether the destructor deletes the folder.
Driver::Driver(DriverOptions options) : options_(std::move(options)), ownsFolder_(options_.game.dataDir.empty()) {
    if (ownsFolder_) options_.game.dataDir = MakeTemporaryFolder();
    if (!options_.profile.empty()) InstallProfile(options_.profile, DataFolder());
    Launch();
}

Driver::~Driver() {
    // The game goes first, while its folder still exists and the log still listens. A destructor
    // should not throw, so late errors are printed instead.
    game_.reset();
    std::error_code ignored;
    if (ownsFolder_) fs::remove_all(DataFolder(), ignored);
    for (const std::string& error : log_.TakeErrors()) fmt::print(stderr, "error while quitting: {}\n", error);
}

void Driver::Launch() {
    const auto time = DateTime::Parse(options_.clock);
    if (!time) throw Failure("the clock is given as 2030-01-10T12:00:00, and not " + options_.clock);
    game_ = std::make_unique<Game>(options_.game);
    // Time and draws are set before Boot, so that booting already depends on them and a run can be
    // repeated.
    Clock::SetVirtual(*time);
    Random::Stream() = draws_;
    game_->Boot();
    Step();
}

void Driver::CheckLog() {
    log_.TakeWarnings();
    const std::vector<std::string> errors = log_.TakeErrors();
    if (!errors.empty()) throw Failure(fmt::format("the game logged: {}", fmt::join(errors, "; ")));
}

void Driver::Step() {
    game_->GetRuntime().Step();
    CheckLog();
    for (const auto& look : lookers_) look();
}

// Counts 60 frames to the second: 0.4 s is 24 frames, and 0.005 s rounds to none.
void Driver::Wait(float seconds) {
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Step();
}

// Looks before the first frame and once more when time is up. 0.1 s is 6 frames, with looks after
// 0, 3 and 6. Frames go by in threes, so 7 become 9.
bool Driver::TryUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundToInt(seconds * 60); !condition(); frames -= kFramesPerLook) {
        if (frames <= 0) return false;
        for (int i = 0; i < kFramesPerLook; ++i) Step();
    }
    return true;
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float seconds) {
    if (!TryUntil(condition, seconds)) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Driver::Until(std::string_view target, float seconds) {
    Until([&] { return Sees(target); }, target, seconds);
}

void Driver::Gone(std::string_view target, float seconds) {
    Until([&] { return !Sees(target); }, fmt::format("{} to go", target), seconds);
}

void Driver::Start() {
    Until(
        [] {
            // The manager can still be null during the boot screen.
            const auto game = GameplayManager::Instance();
            return game && (game->isStartGame || game->OpeningOfferWaits());
        },
        "the game to start");
}

void Driver::Boot() {
    Start();
    // The "You received" popup that the last run left open comes first: read, and closed, as a player does.
    if (Sees("CollectRewardPopup/Continue")) {
        TapWhenReady("CollectRewardPopup/Continue");
        Gone("CollectRewardPopup");
    }
    const auto offered = [] { return GameplayManager::Instance() && GameplayManager::Instance()->isStartGame; };
    // A calm start brings the offers up in a moment. One that starts with something under way, a box or a challenge,
    // leaves them for its first calm moment, after whatever the test does next.
    constexpr int kBusyLooks = 20;
    // Counts looks in a row that found no calm; a calm one sets it back to 0. The 21st ends the
    // wait, and as looks are 3 frames apart, that is 60 frames, or one second, after the first.
    int busy = 0;
    Until([&] { return offered() || (busy = IsCalmAtHome() ? 0 : busy + 1) > kBusyLooks; }, "the opening offers");
    // Past the first city the offers greet every start. To look at them, wait for "Carousel" instead of booting.
    if (!Sees("Carousel")) return;
    Step();
    TapIfReady("Carousel/Close");
}

void Driver::Shot(const std::string& pngPath) {
    // No frame runs here, so the log is checked separately for errors from taking or saving the
    // picture.
    Renderer::Screenshot().SavePng(pngPath);
    CheckLog();
}

void Driver::Focus(bool focused) {
    Runtime::SetFocused(focused);
    Step();
}

void Driver::Skip(double seconds) {
    // Runs no frame: the game meets the new time in the next step.
    Clock::Skip(TimeSpan::FromSeconds(seconds));
}

void Driver::Device(std::string_view key, std::string_view value) {
    Vendors::Get().ChangeSetting(key, value);
}

void Driver::Quit() {
    Runtime::AnnounceQuit();
    // One last frame runs after the announcement, while the game still exists. Time and draws are
    // read after it, so that the next run continues from there.
    Step();
    options_.clock = Clock::Now().ToIsoString();
    draws_ = Random::Stream();
    game_.reset();
    CheckLog();
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::KillAndRestart() {
    options_.clock = Clock::Now().ToIsoString();
    draws_ = Random::Stream();
    {
        // The fault lives only for this block: writes made while the game is torn down fail, and
        // the next launch can write again.
        const Files::FaultInjection deadDisk([](Files::WriteStep, const std::string&) { throw IoError("killed"); });
        game_.reset();
    }
    Launch();
}

}  // namespace wt::playtest
