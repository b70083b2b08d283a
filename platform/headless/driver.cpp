// Drive protocol: the command table, argument checks, and the commands that run time, switch
// scenes, read state and write screenshots. Pointer and keyboard commands: driver_input.cpp.
#include "platform/headless/driver.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/headless/drive_names.h"
#include "platform/headless/drive_state.h"

namespace headless {

using nlohmann::json;

namespace {

constexpr int MAX_FRAMES = 100000;
constexpr float MAX_DT = 60;
// At FRAME seconds a frame, the longest wait takes about 36000 frames.
constexpr float MAX_WAIT = 600;
// The largest size_t. Dispatch tests for it to skip the upper limit on arguments, and the command
// then reads its text with CommandLine::RestFrom.
constexpr size_t REST = static_cast<size_t>(-1);  // takes the rest of the line

}  // namespace

// One row of the command table. Dispatch enforces minArgs and maxArgs before it calls `run`, so a
// command may index its required arguments unchecked but must test cmd.args.size() for the
// optional ones.
struct Driver::CommandDef {
  std::string_view word;
  std::string_view args;   // as the usage shows them: "N [DT]"
  std::string_view needs;  // what the first missing argument is
  size_t minArgs, maxArgs;
  json (Driver::*run)(const CommandLine&);

  std::string Usage() const {
    return std::string(word) + (args.empty() ? "" : " ") + std::string(args);
  }
};

// Every command: one row here and one member function (in the file of its kind) adds one.
const std::vector<Driver::CommandDef>& Driver::Commands() {
  // Built at the first call and kept for the whole run, so the pointers Find returns stay valid.
  // The string views point at literals. The order of rows is the order in which the "unknown
  // command" message lists the words.
  static const std::vector<CommandDef> table = {
      {"frames", "N [DT]", "a count", 1, 2, &Driver::Frames},
      {"wait", "S", "a number of seconds", 1, 1, &Driver::Wait},
      {"idle", "[S]", "", 0, 1, &Driver::Idle},
      {"load", "NAME", "a scene name", 1, 1, &Driver::Load},
      {"tap", "X Y", "a canvas point", 2, 2, &Driver::Tap},
      {"press", "NAME", "an object name", 1, 1, &Driver::Press},
      {"down", "NAME", "a hold button name", 1, 1, &Driver::Down},
      {"up", "NAME", "a hold button name", 1, 1, &Driver::Up},
      {"key", "KEY", "a key name", 1, 1, &Driver::Key},
      {"wheel", "DY [X Y]", "a wheel step", 1, 3, &Driver::Wheel},
      {"drag", "X0 Y0 X1 Y1 [N]", "two canvas points", 4, 5, &Driver::Drag},
      {"hover", "X Y", "a canvas point", 2, 2, &Driver::Hover},
      {"type", "NAME TEXT", "a text input name", 1, REST, &Driver::Type},
      {"open", "FILE", "a file path", 1, REST, &Driver::Open},
      {"state", "NAME", "an object name", 1, 1, &Driver::State},
      {"tree", "", "", 0, 0, &Driver::Tree},
      {"scene", "", "", 0, 0, &Driver::SceneName},
      {"prefs", "", "", 0, 0, &Driver::Prefs},
      {"log", "", "", 0, 0, &Driver::Log},
      {"sounds", "", "", 0, 0, &Driver::Sounds},
      {"opened", "", "", 0, 0, &Driver::Opened},
      {"analytics", "", "", 0, 0, &Driver::AnalyticsEvents},
      {"ad", "SLOT STATE", "a slot and a state", 2, 2, &Driver::Ad},
      {"stats", "", "", 0, 0, &Driver::Stats},
      {"keys", "", "", 0, 0, &Driver::Keys},
      {"focus", "", "", 0, 0, &Driver::Focused},
      {"screenshot", "PATH", "a file path", 1, REST, &Driver::Screenshot},
      {"quit", "", "", 0, 0, &Driver::Quit},
  };
  return table;
}

// Compares whole words, case included; null when no row matches.
const Driver::CommandDef* Driver::Find(std::string_view word) {
  for (const CommandDef& c : Commands())
    if (c.word == word) return &c;
  return nullptr;
}

Driver::Driver(app::App& app, DriverHooks hooks) : app_(app), hooks_(std::move(hooks)) {}

// Turns a line into an answer and failures into answers too, so one bad command does not end the
// session.
json Driver::Handle(std::string_view line) {
  try {
    return Dispatch(SplitCommand(line));
  } catch (const DriveError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const std::exception& e) {
    return {{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
  }
}

// Checks run from the general to the particular: an empty line, an unknown word, too few
// arguments, too many. The command itself starts only when all of them pass, so a line refused
// here changes nothing in the app.
json Driver::Dispatch(const CommandLine& cmd) {
  if (cmd.word.empty()) throw DriveError("empty command; send one command a line, e.g. \"scene\"");
  const CommandDef* def = Find(cmd.word);
  if (!def)
    throw DriveError("unknown command " + Quoted(cmd.word) +
                     "; commands: " + ListOf(Commands(), &CommandDef::word));
  if (cmd.args.size() < def->minArgs)
    throw DriveError(std::string(def->word) + " needs " + std::string(def->needs) + " (" +
                     def->Usage() + ")");
  // args[maxArgs] is the first argument too many: "tap 1 2 3" is told that "3" is unexpected. A
  // maxArgs of 0 changes the wording to "no arguments".
  if (def->maxArgs != REST && cmd.args.size() > def->maxArgs)
    throw DriveError(std::string(def->word) + " takes " +
                     (def->maxArgs ? "only " + def->Usage() : "no arguments") + "; unexpected " +
                     Quoted(cmd.args[def->maxArgs]));
  return (this->*def->run)(cmd);
}

void Driver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  // The quit test comes before the read, so no line is consumed after `quit`, while the answer to
  // `quit` itself has already been written.
  while (!QuitRequested() && std::getline(in, line)) {
    // Flushed at once: a caller that sends its next command only after reading this answer would
    // otherwise wait forever.
    out << JsonLine(Handle(line)) << '\n' << std::flush;
    // Waiting for the next command is a still moment, as between a window's frames.
    while (GetEngine().RunIdleSlice()) {
    }
  }
}

// Looked up afresh in the current scene for each command; a missing scene, an unknown name or an
// ambiguous one throws DriveError.
engine::Object& Driver::Named(const std::string& name) {
  return ResolveObject(GetEngine().CurrentScene(), name);
}

json Driver::Clock() {
  const engine::Clock& c = GetEngine().GetClock();
  // To the microsecond: the clock is a sum of single-precision frame times, whose last digits
  // say nothing.
  const double time = std::round(c.frameClock * 1e6) / 1e6;
  // One frame of 1/60 second reads 0.016667. The comparison with zero turns a negative zero into a
  // plain one.
  return {{"ok", true}, {"time", time == 0 ? 0.0 : time}, {"frame", c.frameCount}};
}

json Driver::Frames(const CommandLine& cmd) {
  int n = 0;
  // Zero is allowed: it runs nothing and just reads the clock.
  if (!ParseInt(cmd.args[0], n) || n < 0 || n > MAX_FRAMES)
    throw DriveError("frames needs a whole number of frames from 0 to " +
                     std::to_string(MAX_FRAMES) + ", not " + Quoted(cmd.args[0]));
  float dt = FRAME;
  // ParseFloat has already refused infinities and NaN, so these comparisons cover what is left.
  // Both arguments are checked before the first frame, so a refused command leaves time where it
  // was.
  if (cmd.args.size() > 1 && (!ParseFloat(cmd.args[1], dt) || dt <= 0 || dt > MAX_DT))
    throw DriveError("frames needs a frame time DT in seconds, above 0 and at most " +
                     std::to_string(static_cast<int>(MAX_DT)) + ", not " + Quoted(cmd.args[1]));
  for (int i = 0; i < n; ++i) Step(dt);
  return Clock();
}

json Driver::Wait(const CommandLine& cmd) {
  float seconds = 0;
  if (!ParseFloat(cmd.args[0], seconds) || seconds < 0 || seconds > MAX_WAIT)
    throw DriveError("wait needs seconds from 0 to " + std::to_string(static_cast<int>(MAX_WAIT)) +
                     ", not " + Quoted(cmd.args[0]));
  // Same test, in the same double precision, as a routine's wait uses; the frame limit is a
  // guard that a clock which stopped moving cannot hang the command.
  const double start = GetEngine().GetClock().frameClock;
  // The 60 spare frames leave room for rounding in the summed clock: a wait of 2 seconds needs
  // about 120 frames and may take about 180.
  const int limit = static_cast<int>(seconds / FRAME) + 60;
  // Measured from the clock's value at the start, not from a frame count. A wait of 0 runs no
  // frame, since 0 < 0 is false.
  for (int i = 0; i < limit && GetEngine().GetClock().frameClock - start < seconds; ++i)
    Step(FRAME);
  return Clock();
}

json Driver::Load(const CommandLine& cmd) {
  const std::string& name = cmd.args[0];
  if (!GetEngine().LoadScene(name)) throw DriveError("unknown scene " + Quoted(name));
  // One frame runs before the answer, so the next command does not meet the scene before any frame
  // has followed the load.
  Step(FRAME);
  return {{"ok", true}, {"scene", name}};
}

// The name is passed on as typed, so the answer shows the caller's own wording beside the object's
// path.
json Driver::State(const CommandLine& cmd) { return StateOf(Named(cmd.args[0]), cmd.args[0]); }

json Driver::Tree(const CommandLine&) {
  engine::Scene* scene = GetEngine().CurrentScene();
  if (!scene) throw DriveError("no scene is loaded");
  return {{"ok", true}, {"objects", TreeOf(*scene)}};
}

json Driver::SceneName(const CommandLine&) {
  engine::Scene* scene = GetEngine().CurrentScene();
  // Having no scene is a normal answer here, null, whereas `tree` treats it as a mistake.
  return {{"ok", true}, {"scene", scene ? json(scene->Name()) : json(nullptr)}};
}

json Driver::Prefs(const CommandLine&) {
  engine::PreferenceStore* prefs = GetEngine().GetServices().prefs;
  if (!prefs) throw DriveError("this session has no preference store");
  // Starts as an object so that an empty store answers {} and not null. Each value keeps its own
  // JSON type, because the visit assigns whichever alternative it holds.
  json all = json::object();
  for (const auto& [key, value] : prefs->All())
    std::visit([&, &k = key](const auto& v) { all[k] = v; }, value);
  return {{"ok", true}, {"prefs", all}};
}

json Driver::Log(const CommandLine&) {
  return {{"ok", true}, {"lines", GetEngine().GetLog().TakeNew()}};
}

json Driver::Sounds(const CommandLine&) {
  RecordingAudio* audio = hooks_.recordings.audio;
  if (!audio) throw DriveError("this session does not record sounds");
  json sounds = json::array();
  // The exchange empties the recording, so each `sounds` reports only what was played since the
  // one before. The loop keeps the list taken out alive until it ends.
  for (const PlayedSound& s : std::exchange(audio->played, {}))
    sounds.push_back({{"clip", s.clip}, {"volume", Tidy(s.volume)}});
  return {{"ok", true}, {"sounds", sounds}};
}

json Driver::Opened(const CommandLine&) {
  RecordingLinks* links = hooks_.recordings.links;
  if (!links) throw DriveError("this session does not record the links it opens");
  // Taken out in the same way: a second `opened` with no new link in between answers an empty
  // list.
  return {{"ok", true}, {"urls", std::exchange(links->opened, {})}};
}

json Driver::Stats(const CommandLine&) {
  const app::DrawCounters& c = app_.Counters();
  // The counters are not reset here; to measure one action, ask before and after it and subtract.
  return {{"ok", true},
          {"frames", c.frames},
          {"draws", c.draws},
          {"texture_uploads", c.textureUploads},
          {"buffer_uploads", c.bufferUploads},
          {"redraw", app_.NeedsFrame(FRAME)}};
}

json Driver::Screenshot(const CommandLine& cmd) {
  // The hook may be empty, and calling an empty std::function would throw and be reported as an
  // internal error.
  if (!hooks_.screenshot) throw DriveError("this session cannot take screenshots");
  // The rest of the line as it stands, so a path may contain spaces without quotes; quotes would
  // become part of the path.
  std::string path = cmd.RestFrom(0);
  if (std::string error = hooks_.screenshot(path); !error.empty()) throw DriveError(error);
  const engine::Canvas& canvas = GetEngine().GetCanvas();
  // The size comes from the canvas, not from the file just written.
  return {{"ok", true},
          {"path", path},
          {"width", canvas.ScreenWidth()},
          {"height", canvas.ScreenHeight()}};
}

json Driver::Quit(const CommandLine&) {
  // Only raises the flag. Run sees it before its next read; a caller using Handle directly has to
  // ask QuitRequested itself.
  quit_ = true;
  return {{"ok", true}};
}

}  // namespace headless
