/*
 * Opens SDL's audio output and plays files on it by channel number. The constructor settles which
 * drivers SDL may try, then starts the subsystem, then the mixer library; the destructor undoes
 * this in reverse. Effects stay decoded in `effects_` until the device goes, while `music_` holds
 * one piece at a time. Channels below `kMusicChannel` are SDL_mixer's own, and `kMusicChannel`
 * itself stands for its separate music stream.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/core/diagnostics/log.h"

namespace wt {
namespace {

constexpr int kSampleRate = 44100;
// 1024 frames at 44100 a second make about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

/// On Linux a sound card shows as a PCM device node; elsewhere there is no such probe, and a card is assumed.
bool HasSoundCard() {
#ifdef __linux__
    std::error_code error;
    // With the error code, a missing directory gives an empty loop instead of an exception, and so
    // no card.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcmC")) return true;
    }
    return false;
#else
    return true;
#endif
}

/// Leaves a driver that the player names in SDL_AUDIODRIVER alone. False where there is no sound card to try.
bool ChooseAudioDrivers() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER)) return true;
    const int count = SDL_GetNumAudioDrivers();
    std::vector<std::string> compiled;
    compiled.reserve(count);
    for (int i = 0; i < count; ++i) compiled.emplace_back(SDL_GetAudioDriver(i));
    const bool hasSoundCard = HasSoundCard();
    const std::string drivers = DefaultAudioDrivers(compiled, hasSoundCard);
    if (drivers.empty()) throw std::runtime_error("no sound card, and no sound server");
    // Must be set before the subsystem starts, as SDL reads the hint then.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    return hasSoundCard;
}

}  // namespace

std::string DefaultAudioDrivers(const std::vector<std::string>& compiled, bool hasSoundCard) {
    constexpr std::string_view kSilent[] = {"dummy", "disk"};
    constexpr std::string_view kOpenTheCard[] = {"alsa", "sndio", "dsp"};
    const auto isIn = [](const auto& list, const std::string& name) {
        return std::ranges::find(list, name) != std::end(list);
    };
    std::string drivers;
    for (const std::string& name : compiled) {
        // With pulseaudio, alsa and dummy compiled in, a card gives `pulseaudio,alsa` and no card
        // gives `pulseaudio`.
        if (isIn(kSilent, name) || (!hasSoundCard && isIn(kOpenTheCard, name))) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    return drivers;
}

AudioDevice::AudioDevice() {
    const bool hasSoundCard = ChooseAudioDrivers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(hasSoundCard ? SDL_GetError()
                                              : std::string("no sound card, and no sound server: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here, after the message is copied.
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
        // A failed load leaves null in the map, so the next play of that path tries again.
        Mix_Chunk*& effect = effects_[path];
        if (!effect) effect = Mix_LoadWAV(path.c_str());
        playing = effect && Mix_PlayChannel(channel, effect, 0) >= 0;
    }
    if (!playing) Log::Error("cannot play {}: {}", path, Mix_GetError());
}

void AudioDevice::Stop(int channel) {
    if (channel == kMusicChannel) {
        // Freeing music also halts it, and null is ignored.
        Mix_FreeMusic(music_);
        music_ = nullptr;
    } else {
        Mix_HaltChannel(channel);
    }
}

void AudioDevice::SetGain(int channel, float gain) {
    // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
    const int level = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(channel, level);
    }
}

}  // namespace wt
