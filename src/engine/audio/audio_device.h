#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace wt {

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
