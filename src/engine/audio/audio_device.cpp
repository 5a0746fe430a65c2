#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/diagnostics/log.h"

namespace wt {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannelCount);
}

AudioDevice::~AudioDevice() {
    Stop(kMusicChannel);
    for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(int channel, const std::string& path) {
    bool playing = false;
    if (channel == kMusicChannel) {
        Stop(channel);
        music_ = Mix_LoadMUS(path.c_str());
        playing = music_ && Mix_PlayMusic(music_, kForever) == 0;
    } else {
        Mix_Chunk*& effect = effects_[path];
        if (!effect) effect = Mix_LoadWAV(path.c_str());
        playing = effect && Mix_PlayChannel(channel, effect, 0) >= 0;
    }
    if (!playing) Log::Error("cannot play {}: {}", path, Mix_GetError());
}

void AudioDevice::Stop(int channel) {
    if (channel == kMusicChannel) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    } else {
        Mix_HaltChannel(channel);
    }
}

void AudioDevice::SetGain(int channel, float gain) {
    const int level = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(channel, level);
    }
}

}  // namespace wt
