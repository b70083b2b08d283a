// Programs the desktop starts for the user (the browser, the mail program): their output comes
// back as lines instead of reaching the terminal, each is reaped the moment it ends (with no
// Collect call, as in a still window), and the share and link services turn a failed one into
// the failure reply the main screen shows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/reply.h"
#include "platform/linux/child_processes.h"
#include "platform/linux/email_share.h"
#include "platform/linux/spawn_links.h"
#include "tests/unit/scoped_env.h"
#include "tests/unit/temp_folder.h"

namespace {

using platform_linux::ChildEnd;
using platform_linux::ChildProcesses;
using Clock = std::chrono::steady_clock;

// Waits, up to a safety limit that is never a measurement, until `done` holds.
template <class F>
bool Within(F done) {
  const auto limit = Clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (Clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

struct Collected {
  std::vector<std::string> lines;
  std::vector<ChildEnd> ends;
};

Collected CollectAll(ChildProcesses& children) {
  Collected c;
  children.Collect([&](const std::string& line) { c.lines.push_back(line); },
                   [&](const ChildEnd& end) { c.ends.push_back(end); });
  return c;
}

// Collects until `children` gave at least `lines` lines and one end.
Collected CollectUntil(ChildProcesses& children, size_t lines) {
  Collected all;
  Within([&] {
    Collected now = CollectAll(children);
    all.lines.insert(all.lines.end(), now.lines.begin(), now.lines.end());
    all.ends.insert(all.ends.end(), now.ends.begin(), now.ends.end());
    return !all.ends.empty() && all.lines.size() >= lines;
  });
  return all;
}

TEST(ChildProcesses, AChildIsReapedWhenItEndsWithNobodyCollecting) {
  std::atomic<int> wakes{0};
  ChildProcesses children([&] { ++wakes; });
  ASSERT_EQ(children.Spawn({"sh", "-c", "echo $$; exit 3"}), "");
  // As in a still window: no frame calls Collect, and still the child is gone, not a zombie,
  // and the front end was woken to take the news.
  ASSERT_TRUE(Within([&] { return children.Running() == 0; }));
  EXPECT_GT(wakes, 0);
  EXPECT_TRUE(children.HasNews());
  Collected c = CollectUntil(children, 1);
  ASSERT_EQ(c.lines.size(), 1u);
  const std::string pid = c.lines[0].substr(std::string("sh: ").size());
  EXPECT_FALSE(std::filesystem::exists("/proc/" + pid)) << "child " << pid << " left behind";
  EXPECT_FALSE(children.HasNews());
}

TEST(ChildProcesses, WhatEachChildSaidAndHowItEnded) {
  struct Case {
    std::string script;
    std::vector<std::string> lines;
    int status;
  };
  const std::vector<Case> cases = {
      {"echo one; echo two >&2; printf tail; exit 3", {"sh: one", "sh: two", "sh: tail"}, 3},
      {"exit 0", {}, 0},
      {"kill -9 $$", {}, 128 + 9},
      // It reads nothing from the terminal: its input is empty.
      {"read line || echo no-input", {"sh: no-input"}, 0},
  };
  for (const Case& c : cases) {
    ChildProcesses children;
    ASSERT_EQ(children.Spawn({"sh", "-c", c.script}), "") << c.script;
    Collected all = CollectUntil(children, c.lines.size());
    // Lines of stdout and stderr may come in either order.
    std::sort(all.lines.begin(), all.lines.end());
    std::vector<std::string> expected = c.lines;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all.lines, expected) << c.script;
    ASSERT_EQ(all.ends.size(), 1u);
    EXPECT_EQ(all.ends[0].program, "sh");
    EXPECT_EQ(all.ends[0].exitStatus, c.status) << c.script;
    EXPECT_EQ(all.ends[0].Failed(), c.status != 0);
  }
}

TEST(ChildProcesses, AChildThatLeavesAGrandchildHoldingItsOutputIsStillReaped) {
  // A browser started by xdg-open lives on with the pipe; its parent's end is what counts.
  ChildProcesses children;
  ASSERT_EQ(children.Spawn({"sh", "-c", "sleep 30 & exit 4"}), "");
  Collected c = CollectUntil(children, 0);
  ASSERT_EQ(c.ends.size(), 1u);
  EXPECT_EQ(c.ends[0].exitStatus, 4);
  EXPECT_EQ(children.Running(), 0u);
}

TEST(ChildProcesses, LeavingWhileAChildRunsDoesNotWaitForIt) {
  const auto before = Clock::now();
  {
    ChildProcesses children;
    ASSERT_EQ(children.Spawn({"sleep", "30"}), "");
    EXPECT_EQ(children.Running(), 1u);
  }
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
}

TEST(ChildProcesses, AProgramNotOnThePathDoesNotStart) {
  ChildProcesses children;
  EXPECT_NE(children.Spawn({"pw-no-such-program"}), "");
  EXPECT_EQ(children.Running(), 0u);
  EXPECT_FALSE(children.HasNews());
}

// The share and link services, with stand-ins for xdg-email and xdg-open on PATH.
class LaunchFailures : public ::testing::Test {
 protected:
  void Program(const std::string& name, const std::string& script) {
    const std::string path = folder_.Write(name, "#!/bin/sh\n" + script + "\n");
    chmod(path.c_str(), 0755);
  }
  engine::Reply<> Counting(int& count) {
    return engine::Reply<>(queue_, 1, [&count] { ++count; });
  }
  // Polls `service` as frames would, until `done` or the limit.
  template <class S, class F>
  bool PollUntil(S& service, F done) {
    return Within([&] {
      service.Poll();
      queue_.Deliver(1);
      return done();
    });
  }

  TempFolder folder_;
  ScopedEnv path_{"PATH", folder_.Path().c_str()};
  engine::AnswerQueue queue_;
  engine::Log log_;
};

TEST_F(LaunchFailures, AShareThatFailsIsAFailureReplyAndItsOutputGoesToTheLog) {
  Program("xdg-email", "echo 'no mail client' >&2; exit 3");
  platform_linux::EmailShareSheet share(log_, [] {});
  int failed = 0;
  share.OnShareFailed(Counting(failed));
  share.Share("a.png", "Awesome Skin", "Checkout this skin!");
  ASSERT_TRUE(PollUntil(share, [&] { return failed == 1; }));
  const std::deque<std::string>& lines = log_.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "xdg-email: no mail client"), lines.end());
}

TEST_F(LaunchFailures, AShareTakenByTheMailProgramIsNoFailure) {
  Program("xdg-email", "exit 0");
  platform_linux::EmailShareSheet share(log_, [] {});
  int failed = 0;
  share.OnShareFailed(Counting(failed));
  share.Share("a.png", "Awesome Skin", "Checkout this skin!");
  ASSERT_TRUE(PollUntil(share, [&] { return share.Running() == 0; }));
  share.Poll();  // the end, which is known once nothing runs
  queue_.Deliver(1);
  EXPECT_EQ(failed, 0);
}

TEST_F(LaunchFailures, ALinkWithNoBrowserOrAMissingXdgOpenIsAFailureReply) {
  for (const char* script : {"exit 3", ""}) {
    std::filesystem::remove(folder_ / "xdg-open");
    if (*script) Program("xdg-open", script);
    platform_linux::SpawnLinks links(
        log_, [] {}, [] {});
    int failed = 0;
    links.OnOpenFailed(Counting(failed));
    links.OpenUrl("https://example.com/privacy-policy");
    EXPECT_TRUE(PollUntil(links, [&] { return failed == 1; })) << (*script ? script : "missing");
  }
}

}  // namespace
