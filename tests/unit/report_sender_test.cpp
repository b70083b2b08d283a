// The report's trip to the service on its own, over a scripted web service and a bare scene
// whose one component runs the routine, with no main screen around it: the request, the second
// it waits first, and which answers count as a report taken.
#include <gtest/gtest.h>

#include <optional>

#include "main_screen/report_sender.h"
#include "scene_helpers.h"
#include "service_stand_ins.h"

namespace {

struct ReportSenderTest : ::testing::Test {
  test_helpers::RootScene scene;
  testing_services::TestEngine& te = scene.te;
  stand_ins::RoutineHost& host = scene.root->AddComponent<stand_ins::RoutineHost>();
  stand_ins::ScriptedWeb web;
  main_screen::ReportSender sender;
  std::optional<bool> taken;

  ReportSenderTest() {
    te.engine.GetServices().web = &web;
    sender.Attach(te.engine);
  }
  void Report(int id, const std::string& reason) {
    host.StartRoutine(sender.SendSkinReport(id, reason, [this](bool t) { taken = t; }));
  }
};

TEST_F(ReportSenderTest, PostsTheReportASecondAfterTheSubmit) {
  Report(17, "too \"dark\"");
  te.Frames(59);
  EXPECT_TRUE(web.requests.empty()) << "not before the second is up";
  te.Frames(2);
  ASSERT_EQ(web.requests.size(), 1u);
  const engine::WebRequest& r = web.requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url,
            te.engine.GetSettings().reportServiceBase + main_screen::ReportSender::REPORT_PATH);
  EXPECT_EQ(r.body, R"({"action":"report_skin","skin_id":17,"reason":"too \"dark\""})");
  EXPECT_EQ(r.timeoutSeconds, main_screen::ReportSender::TIMEOUT);
  EXPECT_TRUE(r.discardBody);
  EXPECT_FALSE(taken) << "until the service answers";
}

TEST_F(ReportSenderTest, OnlyA2xxAnswerIsAReportTaken) {
  const struct {
    long status;
    const char* transportError;
    bool taken;
  } cases[] = {{201, "", true},  {204, "", true},  {199, "", false},
               {302, "", false}, {500, "", false}, {0, "connection refused", false}};
  for (const auto& c : cases) {
    taken.reset();
    web.requests.clear();
    web.replies.clear();
    Report(3, "why");
    te.Frames(61);
    ASSERT_EQ(web.replies.size(), 1u);
    web.replies[0]({c.status, "", c.transportError});
    te.Frames(1);
    EXPECT_EQ(taken, c.taken) << c.status << " " << c.transportError;
  }
}

}  // namespace
