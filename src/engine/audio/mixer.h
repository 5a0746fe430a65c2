#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime/signal.h"

namespace wt {

enum class AudioGroup { Music, Effects };

/// Everything that sounds goes through one of the mixer's two groups. It is silent while the app is paused.
namespace Mixer {

/// Starts real output for the rest of the run. Without this call, or without a sound card (a warning), clips only
/// keep time, and no file is decoded.
void OpenDevice();
bool HasDevice();

/// 0 dB is full level.
void SetDecibels(AudioGroup group, float decibels);
float Decibels(AudioGroup group);

/// Raised whenever a clip starts, with or without a device.
Signal<const AudioClip&>& Started();

}  // namespace Mixer
}  // namespace wt
