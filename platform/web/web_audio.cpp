#include "platform/web/web_audio.h"

#include <emscripten.h>

namespace web {

namespace {

// Emscripten's OpenAL keeps each context's Web Audio context in AL.contexts.
// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(void, PwResumeAudio, (), {
  for (var id in AL.contexts) {
    var ctx = AL.contexts[id].audioCtx;
    if (ctx && ctx.state == 'suspended') ctx.resume();
  }
});
// clang-format on

}  // namespace

void WebAudio::OnUserGesture() {
  if (!audio_) {
    audio_ = std::make_unique<openal::OpenAlAudio>(log_, alcOpenDevice(nullptr));
    if (!audio_->IsOpen()) log_.Write("audio: the browser gave no audio output; sound is off");
  }
  PwResumeAudio();
}

void WebAudio::PlayOneShot(const std::string& clip, float volumeScale) {
  if (audio_) audio_->PlayOneShot(clip, volumeScale);
}

}  // namespace web
