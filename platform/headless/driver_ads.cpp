// Drive protocol: the house ad networks under script control (`ad SLOT STATE`) and the analytics
// events logged (`analytics`). A headless run's house networks never finish a load or a video on
// their own; these commands do, each followed by one frame, so the handler has run when the
// answer comes.
#include <array>

#include "ads/ad_ids.h"
#include "ads/house_mobile_ads.h"
#include "ads/house_video_ads.h"
#include "platform/headless/driver.h"
#include "platform/linux/jsonl_analytics.h"

namespace headless {

using nlohmann::json;

namespace {

// The order matters: ParseStep takes every value from Ready on as a video step, so new steps for
// the other slots belong before Ready.
enum class Step { Loaded, Failed, Close, Ready, NotReady, Finish, Skip, Fail };

struct StepName {
  std::string_view name;
  Step step;
};

constexpr std::array<StepName, 8> STEPS = {{{"loaded", Step::Loaded},
                                            {"failed", Step::Failed},
                                            {"close", Step::Close},
                                            {"ready", Step::Ready},
                                            {"notready", Step::NotReady},
                                            {"finish", Step::Finish},
                                            {"skip", Step::Skip},
                                            {"fail", Step::Fail}}};

// Finds the word in STEPS and accepts it only if the slot can take it; a misspelt word and a word
// of another slot get the same message.
Step ParseStep(const std::string& slot, const std::string& state) {
  for (const StepName& s : STEPS)
    if (s.name == state) {
      const bool video = s.step >= Step::Ready;
      // Video takes the steps from Ready on. The other slots take loaded and failed, and close as
      // well unless the slot is the banner: "ad banner close" is refused, "ad save close" is
      // accepted.
      if (slot == "video" ? video : (s.step == Step::Close ? slot != "banner" : !video))
        return s.step;
      // Each word stands in the table once, so no later row could fit.
      break;
    }
  throw DriveError("ad " + slot + " takes " +
                   (slot == "video"    ? std::string("ready, notready, finish, skip or fail")
                    : slot == "banner" ? std::string("loaded or failed")
                                       : std::string("loaded, failed or close")) +
                   ", not " + Quoted(state));
}

// The ad-unit identifier the screens use for `slot`.
std::string UnitOf(const std::string& slot, const engine::Settings& settings) {
  const ads::AdIds ids(settings);
  if (slot == "banner") return ids.BANNER_ID;
  if (slot == "welcome") return ids.WELCOME_INTERSTITIAL_ID;
  if (slot == "save") return ids.SAVE_INTERSTITIAL_ID;
  if (slot == "exit") return ids.EXIT_INTERSTITIAL_ID;
  throw DriveError("unknown ad slot " + Quoted(slot) +
                   "; slots: banner, welcome, save, exit, video");
}

const char* NO_HOUSE_ADS =
    "this run has no house ad networks to drive (the setting \"ads\" is \"none\": nothing loads)";

void DriveMobile(ads::HouseMobileAds& mobile, const std::string& slot, const std::string& unit,
                 Step step) {
  // Close needs an interstitial on show, unlike the two load steps, which need a load under way.
  if (step == Step::Close) {
    if (!mobile.CloseShown(unit)) throw DriveError("no " + slot + " interstitial is showing");
    return;
  }
  // Tried first; the tests below only find out why no load was finished. A count of 0 means the
  // scene made no such ad, anything else that its ad was not waiting.
  if (mobile.FinishLoad(unit, step == Step::Loaded) > 0) return;
  if (mobile.Count(unit) == 0)
    throw DriveError("the current scene has no " + slot + " ad (its screen makes it)");
  throw DriveError("the " + slot + " ad is not waiting for a load");
}

void DriveVideo(ads::HouseVideoAds& video, Step step) {
  // These two only set whether a video is available, so none has to be showing; the remaining
  // steps end one that is.
  if (step == Step::Ready || step == Step::NotReady) {
    video.SetReady(step == Step::Ready);
    return;
  }
  // Only Finish, Skip and Fail get this far, so the last branch stands for Fail.
  const engine::ShowResult result = step == Step::Finish ? engine::ShowResult::Finished
                                    : step == Step::Skip ? engine::ShowResult::Skipped
                                                         : engine::ShowResult::Failed;
  if (!video.EndShown(result)) throw DriveError("no video is showing");
}

}  // namespace

json Driver::Ad(const CommandLine& cmd) {
  const std::string &slot = cmd.args[0], &state = cmd.args[1];
  const engine::Services& services = GetEngine().GetServices();
  if (slot == "video") {
    // The cast gives null both when the service is absent and when it is another kind of network,
    // so both cases get the same message.
    auto* video = dynamic_cast<ads::HouseVideoAds*>(services.videoAds);
    if (!video) throw DriveError(NO_HOUSE_ADS);
    DriveVideo(*video, ParseStep(slot, state));
  } else {
    // The slot is checked before the network: an unknown slot is reported as such even in a run
    // without house ads.
    const std::string unit = UnitOf(slot, GetEngine().GetSettings());
    auto* mobile = dynamic_cast<ads::HouseMobileAds*>(services.mobileAds);
    if (!mobile) throw DriveError(NO_HOUSE_ADS);
    // The state is parsed before DriveMobile is entered, so a wrong word leaves the network
    // untouched.
    DriveMobile(*mobile, slot, unit, ParseStep(slot, state));
  }
  // Inside a member function this name means Driver::Step, which runs a frame, not the enum above.
  // It is reached only when the step was accepted; a refused one throws first and no time passes.
  Step(FRAME);
  return {{"ok", true}, {"slot", slot}, {"state", state}};
}

json Driver::AnalyticsEvents(const CommandLine&) {
  auto* analytics =
      dynamic_cast<platform_linux::JsonlAnalytics*>(GetEngine().GetServices().analytics);
  // Null when the session has no analytics service or one of another type.
  if (!analytics) throw DriveError("this session does not keep analytics events");
  return {{"ok", true}, {"events", analytics->TakeNew()}};
}

}  // namespace headless
