#include "platform/web/web_program.h"

#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <emscripten/html5.h>

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "ads/house_mobile_ads.h"
#include "ads/house_video_ads.h"
#include "app/browser_keys.h"
#include "app/browser_text_size.h"
#include "engine/utf8.h"
#include "engine/widgets.h"
#include "platform/web/browser_files.h"
#include "platform/web/extra_scenes.h"
#include "platform/web/fetch_requests.h"
#include "platform/web/no_storage_folder.h"
#include "platform/web/page_picker.h"
#include "platform/web/web_analytics.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_links.h"
#include "platform/web/web_random.h"
#include "platform/web/web_zip.h"
#include "skin_model/skin_catalog.h"

namespace web {

namespace {

EM_JS(void, PwLogLine, (const char* line), { console.log('[log] ' + UTF8ToString(line)); });

EM_JS(void, PwPublishStats,
      (double frames, double pageChangeMs, int draws, int figures, double heapBytes,
       const char* scene, int overlay),
      {
        window.pebblewickPage.publishStats(frames, pageChangeMs, draws, figures, heapBytes,
                                           UTF8ToString(scene), overlay != 0);
      });

EM_JS(void, PwShowClosed, (), { window.pebblewickPage.showClosed(); });

EM_JS(void, PwPublishAsleep, (int asleep), { window.pebblewickPage.publishAsleep(asleep != 0); });

// A phone's or a tablet's screen: its words say tap before the first touch.
EM_JS(int, PwTouchScreen, (),
      { return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0; });

// What the page knows of its browser: 1 when it asks for less motion, 2 when a script drives it
// (WebDriver, Playwright: navigator.webdriver).
EM_JS(int, PwHostFlags, (), {
  const reduced =
      window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  return (reduced ? 1 : 0) | (navigator.webdriver ? 2 : 0);
});

// The size the browser gives text with no size of its own (CSS "medium"): the player's text size
// in the browser's settings; 0 where it cannot be read.
EM_JS(double, PwDefaultFontPx, (), {
  const probe = document.createElement('span');
  probe.style.fontSize = 'medium';
  document.documentElement.appendChild(probe);
  const px = parseFloat(getComputedStyle(probe).fontSize);
  probe.remove();
  return px > 0 ? px : 0;
});

// A KeyboardEvent.key that types a character is that one character; named keys are longer.
bool IsOneCharacter(const std::string& key) {
  size_t at = 0;
  engine::NextCodePoint(key, at);
  return !key.empty() && at == key.size();
}

}  // namespace

WebProgram::WebProgram(PageStart start, std::unique_ptr<WebCanvas> canvas)
    : start_(std::move(start)),
      canvas_(std::move(canvas)),
      app_(
          "/assets", [this](const app::ServiceContext& c) { return MakeServices(c); },
          start_.reading.settings),
      loop_(app_, *canvas_, 0),
      catalog_(app_.GetEngine().GetResources(), skin_catalog::SKIN_COUNT, [this] { Wake(); }) {
  app_.GetEngine().GetResources().UseFetcher(&catalog_.Fetch());
  app_.GetEngine().GetInput().ExpectTouch(PwTouchScreen() != 0);
  const int host = PwHostFlags();
  app_.GetEngine().SetHost({.reducedMotion = (host & 1) != 0,
                            .automated = (host & 2) != 0,
                            .systemTextScale = app::BrowserTextScale(PwDefaultFontPx())});
  RegisterExtraScenes(app_.GetEngine());
  canvas_->BarsDrawnBy(app_.GetEngine().GetCanvas());
}

app::ServiceSet WebProgram::MakeServices(const app::ServiceContext& context) {
  context.log.SetSink([](const std::string& line, bool) { PwLogLine(line.c_str()); });
  for (const std::string& warning : start_.reading.warnings) context.log.Write(warning);
  app::ServiceSet services = app::ServiceSet::Unavailable();
  services.prefs = std::make_unique<StoredPrefs>(storage_, context.log);
  auto audio = std::make_unique<WebAudio>(context.log);
  audio_ = audio.get();
  services.audio = std::move(audio);
  services.random = std::make_unique<WebRandom>();
  services.web = std::make_unique<FetchRequests>(context.clock);
  services.links = std::make_unique<WebLinks>([this] { Quit(); });
  auto files = std::make_unique<MemoryFiles>();
  services.share = std::make_unique<WebShareSheet>(*files, context.log);
  services.zip = std::make_unique<JsZip>(*files, context.log);
  services.picker = std::make_unique<PagePicker>();
  services.files = std::move(files);
  services.gallery = std::make_unique<DownloadGallery>();
  services.platform = std::make_unique<NoStorageFolder>();
  services.analytics = std::make_unique<WebAnalytics>(context.clock);
  // "none" (?ads=none) keeps the unavailable networks, where nothing ever loads.
  if (context.settings.ads == engine::AdsMode::House) {
    services.mobileAds =
        std::make_unique<ads::HouseMobileAds>(context.engine, ads::HousePacing::Timed);
    services.videoAds =
        std::make_unique<ads::HouseVideoAds>(context.engine, ads::HousePacing::Timed);
  }
  return services;
}

std::string WebProgram::Begin() {
  const std::string scene = start_.scene.empty() ? app::App::FirstScene() : start_.scene;
  if (!app_.GetEngine().HasScene(scene))
    return "The page address asks for the scene \"" + scene +
           "\", which this app does not have; remove ?scene= from the address.";
  app_.Start(scene);
  Wake();
  return "";
}

void WebProgram::Pointer(PointerAction action, int id, double cssX, double cssY) {
  if (closed_) return;
  engine::Input& input = app_.GetEngine().GetInput();
  const engine::Vec2 p = canvas_->ToDrawable(cssX, cssY);
  switch (action) {
    case PointerAction::Down:
      input.PointerDown(p, id);
      break;
    case PointerAction::Move:
      input.PointerMoved(p, id);
      break;
    case PointerAction::Up:
    case PointerAction::Cancel:
      input.PointerUp(p, id);
      break;
    case PointerAction::Leave:
      input.PointerLeft(id);
      break;
  }
  Wake();
}

// The keys of the key table by their browser names, as the desktop has them; a key that types a
// character (a digit, Space) also types it, as the desktop's keys do, and counts only without
// Ctrl, Alt or Meta, which leave the browser's own shortcuts alone.
bool WebProgram::Key(const std::string& key, bool modified, bool repeat) {
  if (closed_) return false;
  engine::Input& input = app_.GetEngine().GetInput();
  const bool character = IsOneCharacter(key);
  std::optional<engine::Key> known =
      character && modified ? std::nullopt : app::KeyOfBrowserName(key);
  if (!known && (modified || !character)) return false;
  // The page passes no releases, so each press is a tap: a held arrow turns by its repeats. A
  // held Escape must not answer prompt after prompt.
  if (known && !(repeat && *known == engine::Key::Escape)) {
    input.KeyDown(*known);
    input.KeyUp(*known);
  }
  if (character && !modified) input.TextEntered(key);
  Wake();
  return true;
}

bool WebProgram::TextInputAt(double cssX, double cssY) {
  return !closed_ && PageTextField::At(app_.GetEngine(), *canvas_, cssX, cssY);
}

void WebProgram::TextEdited(const std::string& before, const std::string& after) {
  if (closed_) return;
  PageTextField::Edited(app_.GetEngine(), before, after);
  Wake();
}

void WebProgram::TextLeft() {
  if (closed_) return;
  PageTextField::Left(app_.GetEngine());
  Wake();
}

void WebProgram::OpenSkin(std::string fileName, std::string bytes, SkinRead read) {
  if (closed_) return;
  const char* error = read == SkinRead::Folder   ? app::READ_FOLDER
                      : read == SkinRead::Failed ? app::READ_FAILED
                                                 : "";
  app_.OpenSkinFile({std::move(fileName), std::move(bytes), error});
  Wake();
}

std::string WebProgram::StateJson(const std::string& path) {
  engine::Scene* scene = app_.GetEngine().CurrentScene();
  engine::Object* object = scene ? scene->Find(path) : nullptr;
  if (!object) return "null";
  engine::Text* text = object->GetComponentInChildren<engine::Text>();
  const engine::Vec3 euler = object->GetTransform().EulerAngles();
  const auto* widget = object->GetComponent<engine::Widget>();
  nlohmann::json rect;
  if (widget) {
    const engine::Rect r = widget->CanvasRect();
    rect = {r.x, r.y, r.w, r.h};
  }
  return nlohmann::json{{"visible", object->ActiveInHierarchy()},
                        {"text", text ? nlohmann::json(text->text) : nlohmann::json()},
                        {"euler", {euler.x, euler.y, euler.z}},
                        {"rect", rect}}
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Widgets taking presses that a blocking widget hides are in its layer: only buttons of one
// layer compete for a finger.
std::string WebProgram::ButtonsJson() {
  nlohmann::json buttons = nlohmann::json::array();
  engine::Scene* scene = app_.GetEngine().CurrentScene();
  if (!scene) return buttons.dump();
  scene->ForEachObject([&](engine::Object& object) {
    auto* widget = object.GetComponent<engine::Widget>();
    if (!object.ActiveInHierarchy() || !widget || !widget->enabled || !widget->raycastTarget ||
        !object.GetComponent<engine::Pressable>())
      return;
    std::string layer;
    for (engine::Object* up = object.Parent(); up; up = up->Parent())
      if (auto* cover = up->GetComponent<engine::Widget>(); cover && cover->blocksRaycasts) {
        layer = up->Path();
        break;
      }
    const engine::Rect hit = widget->HitRect(), drawn = widget->CanvasRect();
    buttons.push_back({{"path", object.Path()},
                       {"layer", layer},
                       {"hit", {hit.x, hit.y, hit.w, hit.h}},
                       {"drawn", {drawn.x, drawn.y, drawn.w, drawn.h}}});
  });
  return buttons.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebProgram::MirrorPress(size_t index) {
  if (!closed_ && mirror_.Press(app_.GetEngine(), index)) Wake();
}

void WebProgram::MirrorFocus(size_t index) {
  if (!closed_ && mirror_.Focus(app_.GetEngine(), index)) Wake();
}

void WebProgram::Back() {
  if (closed_) return;
  app_.GetEngine().GetInput().KeyDown(engine::Key::Escape);
  Wake();
}

void WebProgram::Gesture() {
  if (audio_ && !closed_) audio_->OnUserGesture();
}

// One animation frame at a time; a timed wake-up waits in a timer, then takes the next frame.
void WebProgram::Schedule(double seconds) {
  if (closed_ || framePending_ || std::isinf(seconds)) return;
  if (timeout_ != 0) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
  if (seconds > 0) {
    timeout_ = emscripten_set_timeout(OnTimeout, seconds * 1000, this);
    PublishAsleep();
    return;
  }
  framePending_ = true;
  emscripten_request_animation_frame(OnAnimationFrame, this);
  PublishAsleep();
}

// Asleep: nothing more happens without input (no frame asked for, no timed wake-up). Input that
// wakes the app is told at once, not at the end of the frame that handles it, so a page that
// waits for sleep after its input never reads the sleep from before it.
void WebProgram::PublishAsleep() {
  const bool asleep = !framePending_ && timeout_ == 0;
  if (asleep != asleep_) PwPublishAsleep(asleep);
  asleep_ = asleep;
}

int WebProgram::OnAnimationFrame(double, void* self) {
  auto* program = static_cast<WebProgram*>(self);
  program->framePending_ = false;
  program->Turn();
  return EM_FALSE;  // the next one is asked for only when needed
}

void WebProgram::OnTimeout(void* self) {
  auto* program = static_cast<WebProgram*>(self);
  program->timeout_ = 0;
  program->Wake();
}

// A page change is timed from the start of the frame that handles the press to the end of its
// drawing; with ?stats a 1-pixel read-back waits for the GPU to finish that drawing.
void WebProgram::Turn() {
  if (closed_) return;
  const double start = emscripten_get_now();
  const int pageBefore = app_.PageIndex();
  const long drawnBefore = loop_.FramesDrawn();
  const double wait = loop_.Turn();
  if (loop_.FramesDrawn() != drawnBefore) {
    if (app_.PageIndex() != pageBefore) {
      if (start_.stats) {
        unsigned char pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
      }
      pageChangeMs_ = emscripten_get_now() - start;
    }
    const engine::Scene* scene = app_.GetEngine().CurrentScene();
    PwPublishStats(static_cast<double>(loop_.FramesDrawn()), pageChangeMs_, app_.Counters().draws,
                   app_.Counters().figures, static_cast<double>(emscripten_get_heap_size()),
                   scene ? scene->Name().c_str() : "", start_.stats);
  }
  if (!closed_) {
    textField_.Publish(app_.GetEngine(), *canvas_);
    mirror_.Publish(app_.GetEngine(), *canvas_);
  }
  Schedule(wait);
  PublishAsleep();
  if (closed_) app_.ShutDown();
}

// Called from a handler inside a frame: the app shuts down once the frame is over (Turn).
void WebProgram::Quit() {
  closed_ = true;
  if (timeout_ != 0) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
  PwShowClosed();
}

}  // namespace web
