#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/lifetime/ref.h"

namespace wt {

/// Plays clips into a group of the mixer. Music loops, and only one piece sounds at a time; effects play once.
class AudioSource : public Tracked {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::Effects) : group_(group) {}
    /// Stops its own clip. One-shots ring out.
    ~AudioSource() override;

    /// Replaces its own clip, and plays from the start.
    void Play(const AudioClip& clip);
    /// Plays an effect over whatever else is sounding.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Stops its own clip.
    void Stop();
    bool IsPlaying() const;
    /// The clip last given to `Play`.
    const AudioClip& Clip() const { return clip_; }

    /// 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    AudioGroup group_;
    AudioClip clip_;
    float volume_ = 1;
    std::uint64_t voice_ = 0;
};

}  // namespace wt
