#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace wt {

/// The drivers of `compiled`, in order, that are worth a try by default: none that makes no sound (a file, a dummy),
/// and where the machine has no sound card only those of a sound server, as the ones that open the card themselves
/// fill the console with errors before they fail. A comma separated list, empty when none is left.
std::string DefaultAudioDrivers(const std::vector<std::string>& compiled, bool hasSoundCard);

/// The sound card: a set of channels for effects and one looping stream for music. Only the mixer uses it.
class AudioDevice {
public:
    static constexpr int kChannelCount = 24;
    static constexpr int kMusicChannel = kChannelCount;

    /// Throws when there is no sound card.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Replaces whatever the channel is playing. A file that cannot be decoded is a logged error.
    void Play(int channel, const std::string& path);
    void Stop(int channel);
    /// 0..1.
    void SetGain(int channel, float gain);

private:
    std::map<std::string, Mix_Chunk*> effects_;
    _Mix_Music* music_ = nullptr;
};

}  // namespace wt
