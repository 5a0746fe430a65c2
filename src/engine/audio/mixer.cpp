/*
 * Keeps the books on what is sounding, and passes it on to an `AudioDevice` if one is open. An
 * `AudioSource` asks `MixerState` to start a clip and keeps the returned id. The end of a voice is
 * worked out from the file's length and the real clock, so `IsPlaying` works without a device.
 * Voices sit in an array indexed by channel, with music in the last place. Volumes are stored at
 * once, but reach the device when a voice starts and at the end of a frame.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/io/storage/content.h"

namespace wt {
namespace {

/// Effects are compiled as 16-bit mono at 44.1 kHz, so a file's size tells its length.
constexpr double kEffectBytesPerSecond = 2 * 44100;
/// Copies of one effect that start closer together than this would only add up to a louder, clipped one.
constexpr double kRepeatSeconds = 0.03;

struct ClipFile {
    std::string path;
    bool isMusic = false;
    // Stays infinite for music, which loops and so never ends by itself.
    double seconds = std::numeric_limits<double>::infinity();
};

std::optional<ClipFile> FindClipFile(const std::string& name) {
    if (const std::string effect = "sounds/" + name + ".wav"; Content::Exists(effect)) {
        const std::string path = Content::Path(effect);
        return ClipFile{path, false, static_cast<double>(std::filesystem::file_size(path)) / kEffectBytesPerSecond};
    }
    if (const std::string music = "music/" + name + ".ogg"; Content::Exists(music)) {
        return ClipFile{Content::Path(music), true};
    }
    return std::nullopt;
}

/// What one channel is playing.
struct Voice {
    std::uint64_t id = 0;
    // Points into `files_`, whose map nodes stay put as it grows; null for an idle channel.
    const ClipFile* file = nullptr;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    double startTime = 0;
    double endTime = 0;
};

class MixerState {
public:
    std::optional<AudioDevice> device;
    std::array<float, 2> decibels{};
    Signal<const AudioClip&> started;

    /// The id of the new voice, or 0 when nothing was started.
    std::uint64_t Start(const AudioClip& clip, AudioGroup group, float volume, bool mergeRepeats) {
        const ClipFile* file = Find(clip);
        if (!file) return 0;
        started.Emit(clip);
        const double now = Time::RealNow();
        const auto isRepeat = [&](const Voice& voice) {
            return voice.file == file && now - voice.startTime < kRepeatSeconds;
        };
        // A second copy asked for 0.01 s after the first gets no voice; one after 0.05 s does.
        if (mergeRepeats && std::ranges::any_of(voices_, isRepeat)) return 0;

        const int channel = file->isMusic ? AudioDevice::kMusicChannel : ChannelEndingFirst();
        voices_[channel] = {++lastId_, file, group, volume, now, now + file->seconds};
        if (device) {
            // Set before playing, or the clip would begin at the level of the channel's previous
            // voice.
            ApplyGain(channel);
            device->Play(channel, file->path);
        }
        return lastId_;
    }

    /// Null once the voice has ended or lost its channel.
    Voice* Playing(std::uint64_t id) {
        const auto voice = std::ranges::find(voices_, id, &Voice::id);
        // Id 0 finds an idle voice, whose end time of 0 is not later than now, so the result is
        // null.
        return voice != voices_.end() && voice->endTime > Time::RealNow() ? &*voice : nullptr;
    }

    void Stop(std::uint64_t id) {
        Voice* voice = Playing(id);
        // Ids are not reused, so a source whose voice lost its channel cannot stop the newcomer.
        if (!voice) return;
        *voice = {};
        if (device) device->Stop(static_cast<int>(voice - voices_.data()));
    }

    void ApplyGains() {
        for (int channel = 0; device && channel < static_cast<int>(voices_.size()); ++channel) ApplyGain(channel);
    }

private:
    const ClipFile* Find(const AudioClip& clip) {
        if (!clip) return nullptr;
        // A name that is not found is stored as an empty optional, so it is looked up and logged
        // once.
        const auto [entry, isNew] = files_.try_emplace(clip.name);
        if (isNew) entry->second = FindClipFile(clip.name);
        if (isNew && !entry->second) Log::Error("no sound or music is named '{}'", clip.name);
        return entry->second ? &*entry->second : nullptr;
    }

    int ChannelEndingFirst() const {
        // Leaves out the music channel. Idle and ended voices have the earliest end times and are
        // taken first; with all 24 busy, the effect nearest its end is cut off.
        const auto effectsEnd = voices_.begin() + AudioDevice::kChannelCount;
        return static_cast<int>(std::ranges::min_element(voices_.begin(), effectsEnd, {}, &Voice::endTime) -
                                voices_.begin());
    }

    void ApplyGain(int channel) {
        const Voice& voice = voices_[channel];
        // -20 dB gives 0.1, so a voice at volume 0.5 sounds at 0.05.
        const float groupGain = std::pow(10.0f, decibels[static_cast<size_t>(voice.group)] / 20);
        device->SetGain(channel, Runtime::IsPaused() ? 0 : std::clamp(voice.volume * groupGain, 0.0f, 1.0f));
    }

    std::array<Voice, AudioDevice::kChannelCount + 1> voices_;
    std::map<std::string, std::optional<ClipFile>> files_;
    std::uint64_t lastId_ = 0;
};

MixerState& State() {
    return Runtime::Get<MixerState>();
}

}  // namespace

void Mixer::OpenDevice() {
    if (HasDevice()) return;
    try {
        State().device.emplace();
        Runtime::On(Phase::FrameEnd).Connect([] { State().ApplyGains(); });
    } catch (const std::exception& error) {
        Log::Warning("playing without sound: {}", error.what());
    }
}

bool Mixer::HasDevice() {
    return State().device.has_value();
}

void Mixer::SetDecibels(AudioGroup group, float decibels) {
    State().decibels[static_cast<size_t>(group)] = decibels;
}

float Mixer::Decibels(AudioGroup group) {
    return State().decibels[static_cast<size_t>(group)];
}

Signal<const AudioClip&>& Mixer::Started() {
    return State().started;
}

AudioSource::~AudioSource() {
    // At shutdown the mixer may already be dropped, and `State` must not be called then.
    if (Runtime::Exists()) Stop();
}

void AudioSource::Play(const AudioClip& clip) {
    Stop();
    clip_ = clip;
    voice_ = State().Start(clip, group_, volume_, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // The id is not kept, so `Stop` and `SetVolume` do not reach a one-shot.
    State().Start(clip, group_, volume_ * volumeScale, true);
}

void AudioSource::Stop() {
    if (voice_ != 0) State().Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    return State().Playing(voice_) != nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Voice* voice = State().Playing(voice_)) voice->volume = volume_;
}

}  // namespace wt
