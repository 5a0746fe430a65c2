/*
 * Performs ABC scores with abc2midi and FluidSynth and stores them as Ogg music or WAV jingles.
 * CompileMusic chooses by path: a score under music/ is measured by LoopSeconds, performed, folded
 * to that length and levelled, while any other goes through Perform to MakeJingle. Perform runs
 * both programs in a Scratch folder and reads the result back before the folder is removed. The
 * output file is written at the very end, once the steps before it have succeeded.
 */
#include "content/sound/score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "content/commands.h"
#include "content/files.h"
#include "content/source.h"

namespace wt::content {
namespace {

constexpr int kLeastBars = 16;
// 3 seconds of both channels together. The jingle window counts mono samples, so it lacks the
// factor of 2.
constexpr size_t kMusicWindowSamples = 2 * 3 * kSampleRate;
constexpr float kMusicRms = 0.085f;
constexpr size_t kJingleWindowSamples = kSampleRate / 3;
constexpr float kJingleRms = 0.14f;
constexpr float kPeak = 0.6f;

/// A folder for the files that pass between the programs, removed with this object.
struct Scratch {
    Scratch() {
        if (!mkdtemp(path.data())) throw std::runtime_error(path + ": cannot be made");
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "wildtrail-score-XXXXXX";
};

/// Returns what the program printed; throws that when it fails.
std::string RunProgram(std::vector<std::string> command, const Scratch& scratch) {
    const std::string logPath = scratch.path + "/log";
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into `command`, which is this function's own copy because the spawn call
    // takes writable strings. A null ends the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, so that errors go there as well and not to this
    // program's own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = -1;
    waitpid(child, &status, 0);
    // The raw status is nonzero for death by a signal too, and stays -1 if the waiting itself
    // fails.
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(logPath)));
    return ReadFile(logPath);
}

/// The converter only warns about a bar of the wrong length, which would shift the whole loop.
void RefuseComplaints(const std::string& log, const std::string& scorePath) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        int number = 0;
        int reasonStart = 0;
        // The %n is filled in only when the whole pattern before it has matched, so reasonStart
        // stays 0 for other lines. In `Warning in line-char 12-3 : text` the number is 12 and the
        // reason starts at `text`.
        std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &reasonStart);
        if (reasonStart > 0) Location{scorePath, number}.Fail("{}", line.substr(reasonStart));
    }
}

Samples Perform(const std::string& scorePath, const std::string& soundFont) {
    const Scratch scratch;
    const std::string midi = scratch.path + "/score.mid";
    const std::string raw = scratch.path + "/score.raw";
    RefuseComplaints(RunProgram({"abc2midi", scorePath, "-o", midi}, scratch), scorePath);
    RunProgram({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-o", "synth.chorus.active=0", "-o",
                "synth.reverb.room-size=0.5", "-T", "raw", "-O", "float", "-F", raw, soundFont, midi},
               scratch);
    const std::string bytes = ReadFile(raw);
    Samples stereo(bytes.size() / sizeof(float));
    std::memcpy(stereo.data(), bytes.data(), stereo.size() * sizeof(float));
    return stereo;
}

std::string MakeJingle(const Samples& stereo) {
    Samples mono;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) mono.push_back(stereo[i] + stereo[i + 1]);
    // The channels were added and not averaged, since this sets the level anyway. It must come
    // before TrimEnd, whose threshold is an absolute level.
    Normalise(mono, kJingleWindowSamples, kJingleRms, kPeak);
    TrimEnd(mono);
    return EncodeWav(mono);
}

}  // namespace

double LoopSeconds(const std::string& abc, const std::string& fileName) {
    int beats = 0, beatUnit = 0, pulses = 0, pulseUnit = 0, tempo = 0, bars = 0, voices = 0;
    bool hasChords = false;
    Location where{fileName, 0};
    std::istringstream lines(abc);
    for (std::string line; std::getline(lines, line);) {
        ++where.line;
        line = line.substr(0, line.find('%'));
        std::sscanf(line.c_str(), "M:%d/%d", &beats, &beatUnit);
        std::sscanf(line.c_str(), "Q:%d/%d=%d", &pulses, &pulseUnit, &tempo);
        voices += line.starts_with("V:");
        if (line.find("|:") != std::string::npos || line.find(":|") != std::string::npos) {
            where.Fail("write repeats out in full");
        }
        // Counts up to the second line that starts with `V:`, so the first voice must be complete
        // before it. A `|` counts as one bar: `C4|D4|` has 2.
        if (voices <= 1) bars += static_cast<int>(std::ranges::count(line, '|'));
        hasChords |= line.find('"') != std::string::npos;
    }
    if (std::min(beats, beatUnit) <= 0) where.Fail("a metre such as M:4/4 is missing");
    if (std::min({pulses, pulseUnit, tempo}) <= 0) where.Fail("a tempo such as Q:1/4=120 is missing");
    if (bars < kLeastBars) where.Fail("{} bars are too few; a tune has {} or more", bars, kLeastBars);
    if (!hasChords) where.Fail("the tune has no chords");
    // Builds up the seconds of a pulse, a whole note, a bar and the tune. Q:1/4=120, M:3/4 and 16
    // bars give 0.5, 2, 1.5 and 24. Starting from 60.0 keeps integer division out of it.
    return 60.0 / tempo * pulseUnit / pulses * beats / beatUnit * bars;
}

Samples FoldIntoLoop(const Samples& stereo, double seconds) {
    Samples loop(2 * std::lround(seconds * kSampleRate));
    // The loop has an even number of samples, so wrapping round keeps left and right apart.
    // `seconds` must give at least one frame, or the remainder is undefined.
    for (size_t i = 0; i < stereo.size(); ++i) loop[i % loop.size()] += stereo[i];
    return loop;
}

void CompileMusic(const Job& job) {
    if (job.arguments.size() != 2) throw std::runtime_error("music takes a sound font and a score");
    const std::string& soundFont = job.arguments[0];
    const std::string& score = job.arguments[1];
    const std::string path = job.sourceDir + "/" + score;
    if (!score.starts_with("music/")) {
        return WriteIfChanged(job.outputDir + "/sounds/" + FileStem(score) + ".wav",
                              MakeJingle(Perform(path, soundFont)));
    }
    const double seconds = LoopSeconds(ReadFile(path), path);
    Samples loop = FoldIntoLoop(Perform(path, soundFont), seconds);
    // Levelled after folding, since the overlap can raise the peaks. The end is not trimmed,
    // because the loop must keep its exact length.
    Normalise(loop, kMusicWindowSamples, kMusicRms, kPeak);
    WriteIfChanged(job.outputDir + "/music/" + FileStem(score) + ".ogg", EncodeOgg(loop));
}

}  // namespace wt::content
