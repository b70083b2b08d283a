// Fuzz target: a drive session, each line of the input a drive command handled by a driver over
// the real main scene (test services, no GL), with the frames the commands run, so what a tap
// or a key sets off in the scene is tried too. The commands alone, many times faster, are the
// drive_command target. Lines that would step the clock further than a few frames are only
// split: running frames is not parsing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/drive_command.h"
#include "platform/headless/driver.h"
#include "platform/test/test_services.h"
#include "tests/fuzz/stateful_target.h"
#include "tests/fuzz/step_limits.h"
#include "tests/unit/temp_folder.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AddFuzzerFlags(argc, argv, {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TempFolder assets;
  static testing_services::TestEngine te{assets.Path().string()};
  static headless::Driver driver = [] {
    te.app.Start();
    return headless::Driver(te.app, {});
  }();
  std::string_view input(reinterpret_cast<const char*>(data), size);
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
      command.RestFrom(i);
    }
    headless::Quoted(line);
    if (command.word == "quit" || command.word == "screenshot" || StepsFar(command)) continue;
    headless::JsonLine(driver.Handle(line));
  }
  return 0;
}
