// The skin report through the real Main scene: the panel and its reason, the waiting line, the
// request the routine makes a second after the submit, and each outcome.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "main_scene_fixture.h"
#include "panels/panel_alert.h"
#include "service_stand_ins.h"

namespace {

using testing_services::OneShot;

struct Report : MainSceneFixture {
  stand_ins::ScriptedWeb web;
  // The scripted web service goes in before Open() so that the scene never starts without it. Skin
  // 0 is then put in the viewer, which is the id the requests carry, and the sounds made so far
  // are dropped so that a test hears only its own.
  void SetUp() override {
    e.GetServices().web = &web;
    Open();
    m->ShowSkin(0);
    TakeSounds();
  }
  std::string Reason() { return m->reportReasonsInput->GetText(); }
  std::string Line(int n) { return Get<engine::Text>("panelAlert/line" + std::to_string(n)).text; }
  // Goes the user's way: the panel is opened, the field filled, then the submit button pressed. It
  // runs no frames of its own for the one-second wait, so the request is still to come when it
  // returns.
  void Submit(const std::string& reason) {
    Press("ButtonReportSkinPressed");
    m->reportReasonsInput->SetText(reason);
    Press("ButtonSubmitReportSkinPressed");
  }
};

TEST_F(Report, OpeningPlaysNothingAndClosingKeepsTheTypedReason) {
  Press("ButtonReportSkinPressed");
  EXPECT_TRUE(Shown("panelReportSkin"));
  EXPECT_TRUE(TakeSounds().empty());
  m->reportReasonsInput->SetText("looks like my own skin");
  Press("ButtonClosePanelReportSkinPressed");
  EXPECT_FALSE(Shown("panelReportSkin"));
  EXPECT_EQ(TakeSounds(), std::vector<OneShot>{CLICK});
  // Closing the panel is not the end of a report, so the text is still there on reopening. An
  // answer, good or bad, does clear it, as the test of the outcomes shows.
  Press("ButtonReportSkinPressed");
  EXPECT_EQ(Reason(), "looks like my own skin");
}

TEST_F(Report, SubmitShowsTheWaitingLineAndPostsTheReportOneSecondLater) {
  Submit("a \"quoted\" reason");
  EXPECT_FALSE(Shown("panelReportSkin"));
  EXPECT_TRUE(Shown("panelWaiting"));
  EXPECT_EQ(Get<engine::Text>("panelWaiting/text").text, "Reporting #0")
      << "the catalog id; the viewer shows # 1";
  EXPECT_TRUE(TakeSounds().empty()) << "no click on submit";

  // The loop below gives up after two seconds on the clock, so a request that never comes fails
  // the next assertion instead of hanging the test.
  const float submitted = e.GetClock().frameClock;
  while (web.requests.empty() && e.GetClock().frameClock < submitted + 2) te.Frames(1);
  ASSERT_EQ(web.requests.size(), 1u);
  EXPECT_GE(e.GetClock().frameClock - submitted, 1.f);
  // The routine resumes at the first frame at or after the full second, up to one 1/60-s frame
  // late. The other half frame leaves room for rounding.
  EXPECT_LT(e.GetClock().frameClock - submitted, 1.f + 1.5f / 60);
  const engine::WebRequest& r = web.requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, "https://reports.pebblewick.app/api/apps/pebble_wick/v1/skin_reports");
  // The whole list is compared, so an additional header fails as well as a missing one.
  EXPECT_EQ(
      r.headers,
      (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
  EXPECT_EQ(r.body, R"({"action":"report_skin","skin_id":0,"reason":"a \"quoted\" reason"})");
  EXPECT_EQ(r.timeoutSeconds, 5.f);
  EXPECT_TRUE(r.discardBody);
  EXPECT_TRUE(Shown("panelWaiting")) << "until the answer comes";
}

// After 10^7 s (about four months) of engine time the report runs as it does at the start: a
// single-precision clock there moves in whole seconds, and stopped altogether under 1/60-s frames
// from about six days on, so the waiting line stayed for ever.
TEST_F(Report, AfterMonthsOfRunningTheReportWaitsItsSecondAndEnds) {
  // One single frame of 10^7 s takes the clock there without running months of frames.
  te.Frames(1, 1e7f);
  Submit("why");
  // Kept in double: near 10^7 neighbouring floats are 1 apart, so a float could not tell 1.0 s
  // from 1.025 s.
  const double submitted = e.GetClock().frameClock;
  // Bounded by a number of frames, not by the clock, because a clock that has stopped would never
  // reach a time limit. 120 frames are two seconds.
  for (int frame = 0; frame < 120 && web.requests.empty(); ++frame) te.Frames(1);
  ASSERT_EQ(web.requests.size(), 1u);
  EXPECT_GE(e.GetClock().frameClock - submitted, 1.0);
  EXPECT_LT(e.GetClock().frameClock - submitted, 1.0 + 1.5 / 60);
  web.Answer(0, {201, "", ""});
  te.Frames(1);
  EXPECT_FALSE(Shown("panelWaiting"));
  EXPECT_EQ(Line(1), "Report Sent!");
}

TEST_F(Report, TheAnswerDecidesTheAlertAndEitherWayTheLineGoesAndTheReasonIsCleared) {
  struct Case {
    long status;
    std::string transportError;
    bool sent;
  };
  // The rows sit on the edges of the success range: 199 fails, 200 and 299 pass, 301 fails. Status
  // 0 comes with a transport error, for a request that got no HTTP answer.
  const Case cases[] = {{201, "", true},
                        {204, "", true},
                        {200, "", true},
                        {299, "", true},
                        {199, "", false},
                        {301, "", false},
                        {304, "", false},
                        {399, "", false},
                        {400, "", false},
                        {404, "", false},
                        {500, "", false},
                        {0, "Couldn't connect to server", false},
                        {0, "no answer within 5 s", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.transportError);
    // The alert of the previous row would otherwise still be up and satisfy the check that this
    // row shows one.
    m->panelAlert->Hide();
    Submit("why");
    te.Frames(61);
    // Requests pile up over the rows, so one more than the answers given means that this submit
    // made exactly one.
    ASSERT_EQ(web.requests.size(), web.answered + 1);
    web.Answer(web.answered, {c.status, "ignored body", c.transportError});
    te.Frames(1);
    EXPECT_TRUE(Shown("panelAlert"));
    EXPECT_EQ(Find("panelAlert/successIcon").ActiveSelf(), c.sent);
    EXPECT_EQ(Line(1), c.sent ? "Report Sent!" : "Report Failed!");
    EXPECT_EQ(Line(2), c.sent ? "Thank you for your feedback." : "Please check connection.");
    EXPECT_EQ(TakeSounds(), c.sent ? std::vector<OneShot>{SUCCESS} : std::vector<OneShot>{});
    EXPECT_FALSE(Shown("panelWaiting"));
    // The field is emptied after a failure too, so a new attempt starts with no text.
    EXPECT_EQ(Reason(), "");
  }
}

TEST_F(Report, TwoPendingReportsEachShowTheirOwnOutcome) {
  Submit("first");
  // Half a second apart, the two waits overlap. By the end of the 61 frames below the first report
  // has waited 91 frames and the second 61, so both are posted.
  te.Frames(30);
  // The waiting line covers the screen, so only a direct call can submit while one is pending.
  m->ButtonReportSkinPressed();
  m->reportReasonsInput->SetText("second");
  m->ButtonSubmitReportSkinPressed();
  te.Frames(61);
  ASSERT_EQ(web.requests.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(web.requests[1].body)["reason"], "second");
  web.Answer(0, {500, "", ""});
  te.Frames(1);
  EXPECT_EQ(Line(1), "Report Failed!");
  EXPECT_FALSE(Shown("panelWaiting")) << "the first to finish takes the line down";
  // The waiting line is already down and the first alert was never hidden; the second outcome
  // replaces its text.
  web.Answer(1, {201, "", ""});
  te.Frames(1);
  EXPECT_EQ(Line(1), "Report Sent!");
}

}  // namespace
