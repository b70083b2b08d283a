// What the terminal shows of the engine log: faults always, routine lines (a press on nothing, a
// permission asked) only with --verbose; the log itself keeps every line either way.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "platform/linux/linux_services.h"

namespace {

TEST(LogEcho, RoutineLinesReachTheTerminalOnlyWhenAskedFor) {
  struct Case {
    bool verbose;
    std::string shown;
  };
  for (const Case& c : {Case{false, "[log] render: no font\n"},
                        Case{true, "[log] Clicked is not registered\n[log] render: no font\n"}}) {
    engine::Log log;
    platform_linux::EchoLogToStderr(log, c.verbose);
    testing::internal::CaptureStderr();
    log.Note("Clicked is not registered");
    log.Write("render: no font");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown) << "verbose " << c.verbose;
    EXPECT_EQ(log.TakeNew(),
              (std::vector<std::string>{"Clicked is not registered", "render: no font"}));
  }
}

}  // namespace
