// The app's two UI sounds, synthesised rather than shipped so the desktop build needs no audio
// files: a soft tick for taps and a rising chime for a finished save. Mono 16-bit PCM.
#pragma once

#include <cstdint>
#include <vector>

namespace openal {

std::vector<int16_t> SynthesizeClick(int sampleRate);
std::vector<int16_t> SynthesizeSuccess(int sampleRate);

}  // namespace openal
