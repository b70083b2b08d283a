// Fuzz target: each line of the input read as a drive command and split into words, its numbers
// parsed; the first lines are then handled by a driver over the real main scene (test services,
// no GL) whose frames are a stand-in that only takes the queued input. So the line parser, the
// command table and every command's own work (names, state, hit tests, answers) run apart from
// the frames they run, thousands of inputs a second; what the frames set off, and the scene's
// whole tree, are the drive_session target's. The log is emptied after each input, so one
// input's answers do not grow with the ones before.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/headless/drive_command.h"
#include "platform/headless/driver.h"
#include "platform/test/test_services.h"
#include "tests/fuzz/stateful_target.h"
#include "tests/fuzz/step_limits.h"
#include "tests/unit/temp_folder.h"

namespace {

// Lines handled by the driver in one input; every line is split and parsed. A few commands an
// input keep each run short, and pairs (down then up, type then state) still meet.
constexpr int HANDLED_LINES = 2;

constexpr size_t REST_FROM_ARGS = 3;

// The input a frame would apply, applied to the input state alone, and the frame ended.
void StandInFrame(engine::Input& input) {
  static std::vector<engine::InputEvent> events;
  input.TakeQueued(events);
  for (const engine::InputEvent& e : events) input.Apply(e);
  input.EndFrame();
}

}  // namespace

// Commands are short lines: inputs past 512 bytes only make each run longer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AddFuzzerFlags(argc, argv, {"-max_len=512"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TempFolder assets;
  static testing_services::TestEngine te{assets.Path().string()};
  static headless::Driver driver = [] {
    // On the main screen, whose names most commands take; with stand-in frames a `load` never
    // happens.
    te.app.Start();
    te.engine.LoadSceneNow("Main");
    te.app.RunFrame(headless::Driver::FRAME);
    headless::DriverHooks hooks;
    hooks.runFrame = [](float) { StandInFrame(te.engine.GetInput()); };
    return headless::Driver(te.app, std::move(hooks));
  }();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  int handled = 0;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    const headless::CommandLine command = headless::SplitCommand(line);
    for (size_t i = 0; i < command.args.size(); ++i) {
      int whole = 0;
      float number = 0;
      headless::ParseInt(command.args[i], whole);
      headless::ParseFloat(command.args[i], number);
      // The rest of the line is taken from the first arguments only (type, open): from every
      // one, a long line would cost its length squared.
      if (i < REST_FROM_ARGS) command.RestFrom(i);
    }
    headless::Quoted(line);
    // The tree of the whole scene depends on no argument and costs more than a hundred other
    // commands: drive_session runs it.
    if (command.word == "quit" || command.word == "screenshot" || command.word == "tree" ||
        StepsFar(command) || handled == HANDLED_LINES)
      continue;
    ++handled;
    headless::JsonLine(driver.Handle(line));
  }
  te.engine.GetLog().TakeNew();
  return 0;
}
