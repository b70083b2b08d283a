// Which OpenAL device the desktop plays on: the default output, or OpenAL's null driver on a
// machine with no sound output at all (judged up front, since openal-soft picks its backend once);
// and openal-soft's loopback device for tests and offline captures.
#pragma once

#include <memory>

#include "engine/log.h"
#include "platform/openal/openal_audio.h"

namespace desktop {

std::unique_ptr<openal::OpenAlAudio> OpenDesktopAudio(engine::Log& log);
// Mixes into memory; samples come only from OpenAlAudio::Render().
std::unique_ptr<openal::OpenAlAudio> OpenLoopbackAudio(engine::Log& log);

}  // namespace desktop
