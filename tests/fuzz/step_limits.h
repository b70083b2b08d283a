// For the drive targets: a command that would step the clock further than a few frames is only
// split, not run, since running frames is not parsing and would make each input slow.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/headless/drive_command.h"

// How far each clock-stepping command may go: its argument that counts frames or seconds.
struct StepLimit {
  std::string_view word;
  size_t arg;
  float most;
};
inline constexpr StepLimit STEP_LIMITS[] = {
    {"frames", 0, 10}, {"wait", 0, 0.2f}, {"idle", 0, 0.2f}, {"drag", 4, 10}};

inline bool StepsFar(const headless::CommandLine& command) {
  for (const StepLimit& limit : STEP_LIMITS) {
    float number = 0;
    if (command.word == limit.word && limit.arg < command.args.size() &&
        headless::ParseFloat(command.args[limit.arg], number) && number > limit.most)
      return true;
  }
  return false;
}
