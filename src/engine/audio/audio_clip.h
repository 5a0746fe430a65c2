#pragma once

#include <string>
#include <utility>

namespace wt {

/// Names an effect (content `sounds/NAME.wav`) or a piece of music (`music/NAME.ogg`).
/// An empty clip plays nothing; one that names no file is a logged error when played.
struct AudioClip {
    AudioClip() = default;
    AudioClip(const char* clipName) : name(clipName) {}
    AudioClip(std::string clipName) : name(std::move(clipName)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string name;
};

}  // namespace wt
