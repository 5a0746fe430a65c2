#pragma once

#include <string>

#include "content/sound/audio_files.h"

namespace wt::content {

/// The length in seconds of a looping score in ABC notation. Fails, with file and line, unless the score has a metre,
/// a tempo such as `Q:1/4=120`, chords, no repeat signs, and 16 bars or more in its first voice.
double LoopSeconds(const std::string& abc, const std::string& fileName);

/// Cuts stereo samples to a loop. What rings on past its end is mixed into its start, so that the joint is seamless.
Samples FoldIntoLoop(const Samples& stereo, double seconds);

}  // namespace wt::content
