// Which OpenAL device the desktop plays on: the default output, or OpenAL's null driver on a
// machine with no sound output at all (judged up front, since openal-soft picks its backend once);
// and openal-soft's loopback device for tests and offline captures.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/log.h"
#include "platform/openal/openal_audio.h"

namespace desktop {

std::unique_ptr<openal::OpenAlAudio> OpenDesktopAudio(engine::Log& log);

// The desktop's audio, opened on a thread of its own while the program starts, so the first frame
// waits neither for the sound server (PulseAudio can take tens of milliseconds to answer) nor for
// the clips' synthesis. A one-shot played before the opening ended waits for it. The lines the
// opening wrote reach the log at the first frame after it ended. The backend is chosen on the
// constructing thread: that may set ALSOFT_DRIVERS, and the environment must not change while
// other threads read it.
class DesktopAudio : public engine::AudioOutput {
 public:
  explicit DesktopAudio(engine::Log& log);
  ~DesktopAudio() override = default;  // waits for an opening still under way

  void Poll() override;
  void PlayOneShot(const std::string& clip, float volumeScale) override;
  // The audio, once its opening ended (waits for it).
  openal::OpenAlAudio& Opened();

 private:
  engine::Log& log_;
  std::string backendLine_;
  engine::Log openingLog_;  // written on the opening's thread only
  std::future<std::unique_ptr<openal::OpenAlAudio>> opening_;
  std::unique_ptr<openal::OpenAlAudio> audio_;
};
// Mixes into memory; samples come only from OpenAlAudio::Render().
std::unique_ptr<openal::OpenAlAudio> OpenLoopbackAudio(engine::Log& log);

}  // namespace desktop
