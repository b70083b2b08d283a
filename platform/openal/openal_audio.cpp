/*
 * Plays short clips by name on a fixed pool of OpenAL sources. Construction makes a context, then
 * fills one buffer per clip and creates the sources; if a step fails, Close runs and the object
 * stays silent. A null context marks that state: MakeCurrent then returns false, and playing,
 * counting and rendering stop there. They go through MakeCurrent first because AL calls act on
 * whichever context is current.
 */
#include "platform/openal/openal_audio.h"

// Emscripten's OpenAL has no extension header and no loopback device.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define PW_OPENAL_LOOPBACK 1
#else
#define PW_OPENAL_LOOPBACK 0
#endif

#include <algorithm>
#include <cmath>

#include "platform/openal/clip_synth.h"

namespace openal {
namespace {

// A row in the table below is all it takes for a clip to be made at start-up and accepted by name;
// the log message in PlayOneShot lists the names by hand.
struct ClipRecipe {
  const char* name;
  std::vector<int16_t> (*synthesize)(int sampleRate);
};
constexpr ClipRecipe CLIPS[] = {{"click", SynthesizeClick}, {"success", SynthesizeSuccess}};

bool IsKnownClip(const std::string& name) {
  return std::any_of(std::begin(CLIPS), std::end(CLIPS),
                     [&](const ClipRecipe& c) { return name == c.name; });
}

bool IsPlaying(ALuint source) {
  // If the query fails the state stays at this value, which counts as idle.
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

#if PW_OPENAL_LOOPBACK
const ALCint OpenAlAudio::LOOPBACK_ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_MONO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_SHORT_SOFT,
                                                   ALC_FREQUENCY,
                                                   OpenAlAudio::SAMPLE_RATE,
                                                   0};
#else
const ALCint OpenAlAudio::LOOPBACK_ATTRIBUTES[] = {0};
#endif

OpenAlAudio::OpenAlAudio(engine::Log& log, ALCdevice* device, bool loopback)
    : log_(&log), device_(device), loopback_(loopback) {
  if (!device_) return;
  if (!CreateContext(loopback ? LOOPBACK_ATTRIBUTES : nullptr) || !CreateClipsAndVoices()) Close();
}

OpenAlAudio::~OpenAlAudio() { Close(); }

bool OpenAlAudio::CreateContext(const ALCint* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (!context_) {
    const ALCenum error = alcGetError(device_);
    log_->Write("audio: could not create an OpenAL context (" +
                std::string(alcGetString(device_, error)) + "); sound is off");
    return false;
  }
  return MakeCurrent();
}

bool OpenAlAudio::CreateClipsAndVoices() {
  // OpenAL keeps the first error until it is read, so clearing an old one here lets the single
  // check at the end cover just these calls.
  alGetError();
  for (const ClipRecipe& recipe : CLIPS) {
    const std::vector<int16_t> samples = recipe.synthesize(SAMPLE_RATE);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), SAMPLE_RATE);
    clips_[recipe.name] = buffer;
  }
  alGenSources(VOICES, voices_.data());
  // UI sounds sit on the listener: no distance attenuation, no panning.
  for (ALuint voice : voices_) {
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(voice, AL_ROLLOFF_FACTOR, 0.f);
  }
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return true;
  log_->Write("audio: could not create the clip buffers and voices (" +
              std::string(alGetString(error)) + "); sound is off");
  return false;
}

// Several devices may live in one process (tests), and OpenAL has one current context.
bool OpenAlAudio::MakeCurrent() {
  if (!context_) return false;
  return alcGetCurrentContext() == context_ || alcMakeContextCurrent(context_) == ALC_TRUE;
}

void OpenAlAudio::PlayOneShot(const std::string& clip, float volumeScale) {
  if (!IsKnownClip(clip)) {
    log_->Write("audio: no clip named \"" + clip + "\" (the clips are click and success)");
    return;
  }
  if (!MakeCurrent()) return;
  const ALuint voice = FreeVoice();
  if (voice == 0) {
    log_->Write("audio: all " + std::to_string(VOICES) + " voices are busy; \"" + clip +
                "\" was not played");
    return;
  }
  // A scale of -0.5, NaN or infinity becomes 0, which is silence; finite values above 1 pass
  // unchanged.
  const float gain = std::isfinite(volumeScale) ? std::max(0.f, volumeScale) : 0.f;
  // The lookup finds its clip, as the name is known and an open context means that the clips were
  // loaded. OpenAL refuses a new buffer on a playing source, so the voice must be idle.
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(clips_.at(clip)));
  alSourcef(voice, AL_GAIN, gain);
  alSourcePlay(voice);
}

// A playing voice is never taken over, so a one-shot always plays to its end.
ALuint OpenAlAudio::FreeVoice() {
  auto idle = std::find_if_not(voices_.begin(), voices_.end(), IsPlaying);
  return idle == voices_.end() ? 0 : *idle;
}

int OpenAlAudio::PlayingVoices() {
  if (!MakeCurrent()) return 0;
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), IsPlaying));
}

std::vector<int16_t> OpenAlAudio::Render(int frames) {
  if (!loopback_ || frames <= 0 || !MakeCurrent()) return {};
#if !PW_OPENAL_LOOPBACK
  return {};
#else
  // The function belongs to an extension, so it is looked up at run time. Mono output makes one
  // sample per frame, which sizes the buffer.
  auto render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
  if (!render) return {};
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  render(device_, samples.data(), frames);
  return samples;
#endif
}

void OpenAlAudio::Close() {
  // The order matters: a buffer cannot be deleted while a source uses it, a current context should
  // not be destroyed, and a device is closed after its contexts. Without a context only the device
  // is closed.
  if (MakeCurrent()) {
    if (voices_[0] != 0) alDeleteSources(VOICES, voices_.data());
    for (auto& [name, buffer] : clips_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  // With the fields reset, a second call does nothing, as when the destructor runs after a failed
  // start.
  context_ = nullptr;
  device_ = nullptr;
  clips_.clear();
  voices_.fill(0);
}

}  // namespace openal
