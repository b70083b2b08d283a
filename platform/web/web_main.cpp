// The web front end (the page's own script, page/boot.js, loads this module):
//  - start: the settings (settings.json beside the page, then URL query keys) and page flags
//    from the page; a bad settings file or no WebGL2 is an error shown on the page
//  - services: localStorage preferences, OpenAL sound from the first gesture, emscripten_fetch
//    requests, links in a new tab, quit to a closing screen; the rest "unavailable"
//  - input: pointers with their ids (mouse 0, each touch its own) in CSS pixels scaled to the
//    drawable, keys, the back gesture as Escape, all from page/input.js through the pw_* calls;
//    typing into a focused text input through the page's own text field (page/text_field.js)
//  - files: skin packs zipped by JSZip, downloads and shares, skin files picked or dropped
//    (page/skin_files.js)
//  - frames: only when the engine needs one (web_program.h)
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "app/key_table_json.h"
#include "platform/web/web_program.h"
#include "platform/web/web_url_parser.h"

namespace {

// What page/boot.js found before it loaded the module: the origin, the query and settings.json.
// JavaScript below: clang-format would break its operators (!==).
// clang-format off
EM_JS(char*, PwPageStartJson, (), {
  var text = JSON.stringify(window.pebblewickPage.startInfo());
  return allocateUTF8(text);
});
// clang-format on

EM_JS(void, PwShowError, (const char* text),
      { window.pebblewickPage.showError(UTF8ToString(text)); });

EM_JS(void, PwAttach, (void* program), { window.pebblewickPage.attach(Module, program); });

web::PageStart ReadStart() {
  char* text = PwPageStartJson();
  const nlohmann::json info = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  web::SettingsFile file;
  std::vector<std::pair<std::string, std::string>> query;
  std::string origin;
  if (info.is_object()) {
    const nlohmann::json& settings = info.value("settings", nlohmann::json::object());
    file.status = settings.value("status", 0);
    file.text = settings.value("text", "");
    file.error = settings.value("error", "");
    origin = info.value("origin", "");
    for (const auto& pair : info.value("query", nlohmann::json::array()))
      if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
        query.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  }
  return web::ReadPageStart(origin, file, query, web::BrowserUrlParser{});
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pw_pointer(web::WebProgram* program, int action, int id, double cssX,
                                     double cssY) {
  program->Pointer(static_cast<web::PointerAction>(action), id, cssX, cssY);
}

EMSCRIPTEN_KEEPALIVE int pw_key(web::WebProgram* program, const char* key, int modified,
                                int repeat) {
  return program->Key(key, modified != 0, repeat != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int pw_text_input_at(web::WebProgram* program, double cssX, double cssY) {
  return program->TextInputAt(cssX, cssY) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pw_text_edited(web::WebProgram* program, const char* before,
                                         const char* after) {
  program->TextEdited(before, after);
}

EMSCRIPTEN_KEEPALIVE void pw_text_left(web::WebProgram* program) { program->TextLeft(); }

EMSCRIPTEN_KEEPALIVE void pw_mirror_press(web::WebProgram* program, int index) {
  if (index >= 0) program->MirrorPress(static_cast<size_t>(index));
}

EMSCRIPTEN_KEEPALIVE void pw_mirror_focus(web::WebProgram* program, int index) {
  if (index >= 0) program->MirrorFocus(static_cast<size_t>(index));
}

EMSCRIPTEN_KEEPALIVE void pw_back(web::WebProgram* program) { program->Back(); }

EMSCRIPTEN_KEEPALIVE void pw_gesture(web::WebProgram* program) { program->Gesture(); }

EMSCRIPTEN_KEEPALIVE void pw_resized(web::WebProgram* program) { program->Resized(); }

EMSCRIPTEN_KEEPALIVE void pw_open_skin(web::WebProgram* program, const char* fileName,
                                       const char* bytes, int size, int read) {
  program->OpenSkin(fileName, std::string(bytes, static_cast<size_t>(size)),
                    static_cast<web::SkinRead>(read));
}

// The answer lives until the next call (ccall copies it into a JavaScript string at once).
EMSCRIPTEN_KEEPALIVE const char* pw_state(web::WebProgram* program, const char* path) {
  static std::string state;
  state = program->StateJson(path);
  return state.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pw_buttons(web::WebProgram* program) {
  static std::string buttons;
  buttons = program->ButtonsJson();
  return buttons.c_str();
}

// The key table as JSON (app/key_table_json.h); the text lives as long as the page.
EMSCRIPTEN_KEEPALIVE const char* pw_keys() {
  static const std::string keys = app::KeyTableJson().dump();
  return keys.c_str();
}

}  // extern "C"

int main() {
  web::PageStart start = ReadStart();
  if (!start.reading.error.empty()) {
    PwShowError(start.reading.error.c_str());
    return 0;
  }
  std::string error;
  std::unique_ptr<web::WebCanvas> canvas = web::WebCanvas::Create(error);
  if (!canvas) {
    PwShowError(error.c_str());
    return 0;
  }
  // Lives as long as the page: the browser calls into it from events and animation frames.
  auto* program = new web::WebProgram(std::move(start), std::move(canvas));
  if (error = program->Begin(); !error.empty()) {
    PwShowError(error.c_str());
    return 0;
  }
  PwAttach(program);
  return 0;
}
