#include "platform/desktop/openal_device.h"

#include <AL/alext.h>
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace desktop {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// ALSA names playback streams pcmC<card>D<device>p.
bool HasAlsaPlaybackNode() {
  DIR* dir = opendir("/dev/snd");
  if (!dir) return false;
  bool found = false;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    found = found || (name.rfind("pcmC", 0) == 0 && name.back() == 'p');
  }
  closedir(dir);
  return found;
}

// openal-soft chooses its backend once, at its first call, from ALSOFT_DRIVERS: after a failed
// open it cannot be sent to the null driver any more. So the absence of every output that its
// backends could use is judged up front.
bool SoundOutputPresent() {
  if (std::getenv("PULSE_SERVER")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && Exists(std::string(runtime) + "/pulse/native")) return true;
  return Exists("/run/pulse/native") || Exists("/dev/dsp") || HasAlsaPlaybackNode();
}

// Sends openal-soft to its null driver where no output is present; the line to log then.
std::string ChooseBackend() {
  if (std::getenv("ALSOFT_DRIVERS") || SoundOutputPresent()) return "";
  setenv("ALSOFT_DRIVERS", "null", 1);
  return "audio: no sound output found (no ALSA or OSS playback device, no PulseAudio server); "
         "using OpenAL's null driver, so nothing will be heard";
}

ALCdevice* OpenDefaultDevice(engine::Log& log) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    log.Write(
        "audio: could not open OpenAL's default output device; sound is off. Check the sound "
        "card, or choose an OpenAL backend with ALSOFT_DRIVERS");
  }
  return device;
}

ALCdevice* OpenLoopbackDevice(engine::Log& log) {
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  ALCdevice* device =
      alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") && open ? open(nullptr) : nullptr;
  if (!device) log.Write("audio: this OpenAL has no ALC_SOFT_loopback device; sound is off");
  return device;
}

}  // namespace

std::unique_ptr<openal::OpenAlAudio> OpenDesktopAudio(engine::Log& log) {
  if (std::string line = ChooseBackend(); !line.empty()) log.Write(std::move(line));
  return std::make_unique<openal::OpenAlAudio>(log, OpenDefaultDevice(log));
}

DesktopAudio::DesktopAudio(engine::Log& log)
    : log_(log), backendLine_(ChooseBackend()), opening_(std::async(std::launch::async, [this] {
        return std::make_unique<openal::OpenAlAudio>(openingLog_, OpenDefaultDevice(openingLog_));
      })) {}

void DesktopAudio::Poll() {
  if (!audio_ && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Opened();
}

void DesktopAudio::PlayOneShot(const std::string& clip, float volumeScale) {
  Opened().PlayOneShot(clip, volumeScale);
}

openal::OpenAlAudio& DesktopAudio::Opened() {
  if (audio_) return *audio_;
  audio_ = opening_.get();
  if (!backendLine_.empty()) log_.Write(backendLine_);
  for (std::string& line : openingLog_.TakeNew()) log_.Write(std::move(line));
  audio_->UseLog(log_);
  return *audio_;
}

std::unique_ptr<openal::OpenAlAudio> OpenLoopbackAudio(engine::Log& log) {
  return std::make_unique<openal::OpenAlAudio>(log, OpenLoopbackDevice(log), true);
}

}  // namespace desktop
