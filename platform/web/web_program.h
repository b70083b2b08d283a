// The app in the page: the App with the web's services on the page's canvas, frames on the
// browser's animation frames only while the engine needs them (asleep otherwise: no animation
// frame is requested until input or the next timed wake-up), the page's input handed to the
// engine as it arrives, the stats hook, and the closing screen when the app quits.
//
// The page's script (page/input.js) calls the pw_* functions in web_main.cpp, which land here.
#pragma once

#include <memory>

#include "app/app.h"
#include "app/front_end.h"
#include "platform/web/core/page_start.h"
#include "platform/web/local_storage.h"
#include "platform/web/page_mirror.h"
#include "platform/web/page_text_field.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_catalog.h"

namespace web {

class WebAudio;

// What a pointer did, as the page's script numbers it.
enum class PointerAction { Down = 0, Move = 1, Up = 2, Cancel = 3, Leave = 4 };

// How far the page's script could read a skin file, as it numbers it.
enum class SkinRead { Read = 0, Folder = 1, Failed = 2 };

class WebProgram {
 public:
  WebProgram(PageStart start, std::unique_ptr<WebCanvas> canvas);
  WebProgram(const WebProgram&) = delete;
  WebProgram& operator=(const WebProgram&) = delete;

  // Loads the first scene (or the one `?scene=` names) and asks for the first frame; "" or why
  // the app cannot start.
  std::string Begin();

  void Pointer(PointerAction action, int id, double cssX, double cssY);
  // `key` is the browser's KeyboardEvent.key; true when the app took it.
  bool Key(const std::string& key, bool modified, bool repeat);
  // The browser's back gesture.
  void Back();
  // An event handler with the browser's user activation is running (audio may start now).
  void Gesture();
  // The page's size or pixel ratio changed.
  void Resized() { Wake(); }
  // The page's text field for the focused text input (page_text_field.h): whether a press here
  // focuses one, the browser's edit of the field (the text before and after its caret), and
  // the field losing the page's focus.
  bool TextInputAt(double cssX, double cssY);
  void TextEdited(const std::string& before, const std::string& after);
  void TextLeft();
  // A skin file picked or dropped on the page, read as far as the app's limit.
  void OpenSkin(std::string fileName, std::string bytes, SkinRead read);
  // {"visible", "text"} of the scene's object at `path` (a path of names, as the drive
  // protocol's), its text that of the first text at or below it; null when there is no such
  // object. For scripts and tests of the page.
  std::string StateJson(const std::string& path);
  // [{"path", "layer", "hit", "drawn"}] of every button on show: where it takes presses and
  // where it is drawn ([x, y, w, h] on the canvas), and the blocking panel it lies on ("" for
  // none). For the page's tests of touch targets.
  std::string ButtonsJson();
  // A screen reader pressed element `index` of the page's mirror (page_mirror.h).
  void MirrorPress(size_t index);
  // The page's focus moved to element `index` of the mirror.
  void MirrorFocus(size_t index);

 private:
  app::ServiceSet MakeServices(const app::ServiceContext& context);
  void Wake() { Schedule(0); }
  void Schedule(double seconds);
  void PublishAsleep();
  static int OnAnimationFrame(double time, void* self);
  static void OnTimeout(void* self);
  void Turn();
  void Quit();

  PageStart start_;
  std::unique_ptr<WebCanvas> canvas_;
  LocalStorage storage_;
  WebAudio* audio_ = nullptr;  // owned by app_'s services
  app::App app_;
  app::FrameLoop loop_;
  WebCatalog catalog_;
  PageTextField textField_;
  PageMirror mirror_;
  bool framePending_ = false;
  long timeout_ = 0;  // 0: none pending
  bool closed_ = false;
  bool asleep_ = false;
  double pageChangeMs_ = 0;
};

}  // namespace web
