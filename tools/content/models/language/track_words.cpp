/*
 * Turns one line of channel names, waves and keys into tracks on a clip. ReadMotions walks the
 * words and makes a motion from a wave, a plain number or a run of keys. AddTracks then gives
 * every motion to every target and, unless the name is root or already has a side, to its `_r` and
 * `_l` sides too. Until AddTrack converts them, times are shares of the clip and lengths are
 * centimetres.
 */
#include "content/models/language/track_words.h"

#include <algorithm>
#include <cmath>

namespace wt::content::models {
namespace {

constexpr float kUnitsPerCentimetre = 0.01f;
constexpr std::string_view kEaseLetters = " lios";  // In the order of KeyEase.

// ReadMotions casts a position in this list to Channel, so both must keep the same order.
const std::vector<std::string_view> kChannelNames = {"x",  "y",  "z",  "rx", "ry",     "rz",
                                                     "sx", "sy", "sz", "s",  "squash", "alpha"};

/// Times run from 0 to 1 until the track joins its clip.
using Keys = std::vector<ClipKey>;

float RestOf(Channel channel) {
    // Offsets and turns rest at 0, the rest at 1, which relies on their order in Channel.
    return channel < Channel::ScaleX ? 0 : 1;
}

/// `~size,delay,cycles` is a sine; `^size,delay,cycles` bounces off the rest value.
Keys Wave(const Value& word, float rest, int repeats) {
    const std::vector<float> numbers = Value(word.Text().substr(1), word.Where()).Floats();
    if (numbers.empty() || numbers.size() > 3) word.Where().Fail("a wave is ~size[,delay[,cycles]]");
    const float delay = numbers.size() > 1 ? Repeat(numbers[1] / 100, 1) : 0;
    const float cycles = (numbers.size() > 2 ? std::max(numbers[2], 0.5f) : 1) * repeats;
    const bool bounces = word.Text()[0] == '^';
    Keys keys;
    // Starting two cycles early keeps the start of the clip covered under a delay of almost a full
    // cycle. With `~30` and one cycle, half 0 is +30 at 0.25 and half 1 is -30 at 0.75; with
    // `^30`, half 0 is rest at 0 and half 1 is +30 at 0.5.
    for (int half = -4; half <= 2 * cycles + 1; ++half) {
        const bool high = (half % 2 == 0) != bounces;
        const float time = (half / 2.0f + delay + (bounces ? 0 : 0.25f)) / cycles;
        const float low = bounces ? 0 : -numbers[0];
        keys.push_back({time, rest + (high ? numbers[0] : low),
                        !bounces ? KeyEase::Smooth
                        : high   ? KeyEase::Out
                                 : KeyEase::In});
    }
    return keys;
}

ClipKey Key(const Value& word) {
    std::string text = word.Text();
    // The text is not empty, as ReadMotions takes an empty word for a channel name. `20:4o` loses
    // its `o`, at position 3, and becomes time 0.2 and value 4 with KeyEase 3.
    const std::size_t ease = kEaseLetters.find(text.back());
    if (ease != std::string_view::npos) text.pop_back();
    const std::vector<Value> halves = Value(text, word.Where()).List(':');
    if (halves.size() != 2) word.Where().Fail("a key is percent:value, not \"{}\"", word.Text());
    return {halves[0].Float() / 100, halves[1].Float(),
            ease == std::string_view::npos ? KeyEase::Smooth : static_cast<KeyEase>(ease)};
}

/// A run of keys leaves the rest value and returns to it; in a loop its ends meet instead.
Keys Closed(Keys keys, float rest, bool loops, bool holds, const Line& line) {
    if (!std::ranges::is_sorted(keys, {}, &ClipKey::seconds)) line.Fail("keys go in order of time");
    // In a loop, `20:4 50:-2` on y becomes 0:0 20:4 50:-2 100:0. Had the last key stood at 100,
    // its value would also open the loop.
    if (keys.front().seconds > 0)
        keys.insert(keys.begin(), {0, loops && keys.back().seconds >= 1 ? keys.back().value : rest});
    if (keys.back().seconds < 1 && !holds) keys.push_back({1, loops ? keys.front().value : rest});
    return keys;
}

Keys Delayed(const Keys& keys, float delay, bool loops) {
    if (delay == 0) return keys;
    if (loops) delay = Repeat(delay, 1);
    Keys moved;
    // A wave already reaches back before the start; other loops need the turn before this one.
    for (int turn = loops && keys.front().seconds >= 0 ? -1 : 0; turn <= 0; ++turn) {
        // Looping keys from 0 to 1 with a delay of 0.1 give one copy from -0.9 to 0.1 and one from
        // 0.1 to 1.1, which together cover the clip.
        for (const ClipKey& key : keys) moved.push_back({key.seconds + delay + turn, key.value, key.ease});
    }
    return moved;
}

/// One term of a channel: a wave, which is made anew for each delay, or fixed keys.
struct Motion {
    Channel channel;
    Keys keys;
    float period = 0;  ///< Of a wave, as a share of the clip.
};

std::vector<Motion> ReadMotions(const Line& line, int repeats, bool loops, bool holds) {
    std::vector<Motion> motions;
    std::optional<Channel> channel;
    Keys run;
    // Must run before `channel` changes, as the run belongs to the old one. A wave or plain number
    // in between does not end a run.
    const auto endRun = [&] {
        if (!run.empty())
            motions.push_back({*channel, Closed(std::exchange(run, {}), RestOf(*channel), loops, holds, line)});
    };
    for (const Value& word : line.Args()) {
        const std::string& text = word.Text();
        if (text == "alt" || text == "hold" || text == "same") continue;
        if (text.empty() || std::isalpha(text[0])) {
            endRun();
            channel = static_cast<Channel>(word.OneOf(kChannelNames));
        } else if (!channel) {
            line.Fail("name a channel before \"{}\"", text);
        } else if (text[0] == '~' || text[0] == '^') {
            const Keys wave = Wave(word, RestOf(*channel), repeats);
            // Two halves on is the same point of the next cycle, so this is the length of one
            // cycle.
            motions.push_back({*channel, wave, wave[2].seconds - wave[0].seconds});
        } else if (word.IsNumber()) {
            // A single key skips Closed, so the value does not go back to rest.
            motions.push_back({*channel, {{0, word.Float()}}});
        } else {
            run.push_back(Key(word));
        }
    }
    endRun();
    return motions;
}

void AddTrack(Clip& clip, std::string target, const Motion& motion, float delay, bool reflected) {
    // A wave is delayed by a share of its own cycle.
    Keys keys = motion.period > 0 ? Delayed(motion.keys, Repeat(delay, 1) * motion.period, false)
                                  : Delayed(motion.keys, delay, clip.loop);
    // A mirror image reverses sideways movement, yaw and roll. These rest at 0, so a change of
    // sign is enough.
    const bool flips = reflected && (motion.channel == Channel::X || motion.channel == Channel::Yaw ||
                                     motion.channel == Channel::Roll);
    for (ClipKey& key : keys) {
        key.seconds *= clip.seconds;
        key.value *= (flips ? -1 : 1) * (motion.channel <= Channel::Z ? kUnitsPerCentimetre : 1);
    }
    clip.tracks.push_back({std::move(target), motion.channel, std::move(keys)});
}

}  // namespace

void AddTracks(const Line& line, int repeats, Clip& clip) {
    const float lag = line.Float("lag", 0) / 100;
    const float leftDelay = line.Flag("alt") ? 0.5f : 0;
    const std::vector<Motion> motions = ReadMotions(line, repeats, clip.loop, line.Flag("hold"));
    float delay = 0;
    for (const Value& target : Value(line.Keyword(), line.Where()).List()) {
        const std::string& name = target.Text();
        for (const Motion& motion : motions) {
            AddTrack(clip, name, motion, delay, false);
            if (name == "root" || name.ends_with("_r") || name.ends_with("_l")) continue;
            AddTrack(clip, name + "_r", motion, delay, false);
            AddTrack(clip, name + "_l", motion, delay + leftDelay, !line.Flag("same"));
        }
        // With `arm,leg lag=10`, leg follows arm by a tenth of the clip for keys, but by a tenth
        // of a cycle for a wave.
        delay += lag;
    }
}

}  // namespace wt::content::models
