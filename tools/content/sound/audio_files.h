#pragma once

#include <string>
#include <vector>

namespace wt::content {

inline constexpr int kSampleRate = 44100;

/// Samples in -1..1; stereo ones alternate left and right.
using Samples = std::vector<float>;

/// Scales the samples so that their loudest `windowSamples` in a row have the given RMS level, or less where a
/// sample would otherwise exceed `peak`.
void Normalise(Samples& samples, size_t windowSamples, float rms, float peak);

/// Cuts the inaudible end off mono samples, and fades what is left to nothing.
void TrimEnd(Samples& mono);

/// 16-bit.
std::string EncodeWav(const Samples& mono);

std::string EncodeOgg(const Samples& stereo);

}  // namespace wt::content
