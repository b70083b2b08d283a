// The alert and the waiting line in the Main scene: icons, lines, the pending follow-up.
#include <gtest/gtest.h>

#include "main_scene_fixture.h"
#include "panels/panel_alert.h"
#include "panels/panel_waiting.h"

namespace {

// Drives the two panels of an opened Main scene and reads the results back from its object tree by
// path. SetUp opens the scene before taking the alert from it, so each test starts with the panel
// hidden and no follow-up pending. Tests call Show and Hide directly or press through the screen,
// and `runs` counts the follow-ups that fired, which tells none, one and a repeat apart.
struct AlertPanels : MainSceneFixture {
  panels::PanelAlert* alert = nullptr;
  int runs = 0;
  void SetUp() override {
    Open();
    alert = m->panelAlert;
  }
  std::string Line(int n) { return Get<engine::Text>("panelAlert/line" + std::to_string(n)).text; }
  // Checks both icons, since a Show that only turned one on would leave the previous outcome's
  // icon beside it.
  void ExpectIcon(bool success) {
    EXPECT_EQ(Find("panelAlert/successIcon").ActiveSelf(), success);
    EXPECT_EQ(Find("panelAlert/failIcon").ActiveSelf(), !success);
  }
};

TEST_F(AlertPanels, ShowWritesIconAndLinesAndAFailureReplacesASuccess) {
  EXPECT_FALSE(Shown("panelAlert")) << "hidden until an outcome comes";
  alert->Show(true, "Skin Saved.", "Please Open Gallery.");
  EXPECT_TRUE(Shown("panelAlert"));
  ExpectIcon(true);
  EXPECT_EQ(Line(1), "Skin Saved.");
  EXPECT_EQ(Line(2), "Please Open Gallery.");

  alert->Show(false, "Cannot Save Skin.", "Try Again Later.");
  ExpectIcon(false);
  EXPECT_EQ(Line(1), "Cannot Save Skin.");
  EXPECT_EQ(Line(2), "Try Again Later.");

  alert->Show(true, "", "");
  ExpectIcon(true);
  EXPECT_EQ(Line(1), "");
  EXPECT_EQ(Line(2), "");
  EXPECT_TRUE(TakeSounds().empty()) << "the panel plays nothing itself";
}

TEST_F(AlertPanels, TheFollowUpSurvivesPlainShowsAndRunsOnceAfterTheHide) {
  // Starts false, so a follow-up that never ran fails the later check as well.
  bool hiddenWhenRun = false;
  alert->Show(true, "Skin is added!", "Skin is added to favorite.", [&] {
    ++runs;
    hiddenWhenRun = !Find("panelAlert").ActiveSelf();
  });
  alert->Show(false, "Report Failed!", "Please check connection.");
  EXPECT_EQ(Line(1), "Report Failed!");
  EXPECT_EQ(runs, 0);

  Press("PanelAlert.Hide");
  EXPECT_FALSE(Shown("panelAlert"));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(hiddenWhenRun) << "the follow-up runs after the panel is down";
  EXPECT_FALSE(alert->onHidden);

  // A plain Show must not revive the follow-up already used, so the count stays at 1 through both
  // hides.
  alert->Show(true, "a", "b");
  alert->Hide();
  alert->Hide();
  EXPECT_EQ(runs, 1) << "a second Hide only hides";
}

TEST_F(AlertPanels, ANewerFollowUpReplacesAPendingOne) {
  int older = 0;
  alert->Show(true, "a", "b", [&] { ++older; });
  alert->Show(true, "c", "d", [&] { ++runs; });
  alert->Hide();
  EXPECT_EQ(older, 0);
  EXPECT_EQ(runs, 1);
}

TEST_F(AlertPanels, HideOnAHiddenPanelStillRunsThePendingFollowUp) {
  alert->onHidden = [&] { ++runs; };
  ASSERT_FALSE(Shown("panelAlert"));
  alert->Hide();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Shown("panelAlert"));
}

TEST_F(AlertPanels, AFollowUpThatShowsAnAlertWithItsOwnFollowUpKeepsIt) {
  // The inner Show stores its follow-up while the outer one is still running. Hide must therefore
  // empty onHidden before the call; clearing it afterwards would lose the inner one and leave
  // `runs` at 0.
  alert->Show(true, "a", "b", [&] { alert->Show(false, "c", "d", [&] { ++runs; }); });
  alert->Hide();
  EXPECT_TRUE(Shown("panelAlert"));
  EXPECT_EQ(Line(1), "c");
  alert->Hide();
  EXPECT_EQ(runs, 1);
}

TEST_F(AlertPanels, TheAlertTakesThePressesMeantForTheScreenUnderIt) {
  alert->Show(true, "a", "b");
  Press("ButtonNextPressed");
  EXPECT_EQ(m->pageIndex, 0);
  EXPECT_TRUE(TakeSounds().empty());
  Press("PanelAlert.Hide");
  // The same press now turns the page, which shows that the alert, not a dead button, stopped the
  // first one.
  Press("ButtonNextPressed");
  EXPECT_EQ(m->pageIndex, 1);
}

TEST_F(AlertPanels, WaitingShowReplacesItsLineAndHideTakesItDown) {
  panels::PanelWaiting& waiting = *m->panelWaiting;
  auto& text = Get<engine::Text>("panelWaiting/text");
  EXPECT_FALSE(Shown("panelWaiting"));
  waiting.Show("Reporting #17");
  EXPECT_TRUE(Shown("panelWaiting"));
  EXPECT_EQ(text.text, "Reporting #17");
  waiting.Show("Reporting #0");
  EXPECT_EQ(text.text, "Reporting #0");
  waiting.Hide();
  EXPECT_FALSE(Shown("panelWaiting"));
  waiting.Hide();
  EXPECT_FALSE(Shown("panelWaiting"));
}

}  // namespace
