// Stand-ins for the services the main screen's flows use, which the tests script and read back:
// ad slots and videos that are ready when told, a web service that keeps each request until the
// test answers it, a storage root the platform call reports, a share sheet that records, and a
// bare component for routines to run on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/services.h"

namespace stand_ins {

class ScriptedInterstitial : public engine::InterstitialAd {
 public:
  void LoadAd(const engine::AdRequest&) override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show() override { ++shows; }
  bool loaded = false;
  int loads = 0, shows = 0;
};

class ScriptedBanner : public engine::BannerView {
 public:
  void LoadAd(const engine::AdRequest&) override { ++loads; }
  float StripHeight() const override { return 0; }
  int loads = 0;
};

// Keeps each video's result callback for the test to call.
class ScriptedVideo : public engine::VideoAds {
 public:
  void Initialize(const std::string&, bool) override {}
  bool IsReady() override { return ready; }
  void Show(engine::Reply<engine::ShowResult> done) override { shown.push_back(done); }
  bool ready = false;
  std::vector<engine::Reply<engine::ShowResult>> shown;
};

// Keeps each request and its Reply until the test answers it.
class ScriptedWeb : public engine::WebRequests {
 public:
  void Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) override {
    requests.push_back(std::move(request));
    replies.push_back(done);
  }
  bool Busy() const override { return replies.size() > answered; }
  void Answer(size_t i, engine::WebResponse response) {
    replies.at(i)(std::move(response));
    ++answered;
  }
  std::vector<engine::WebRequest> requests;
  std::vector<engine::Reply<engine::WebResponse>> replies;
  size_t answered = 0;
};

// Answers the external-storage lookup with `root`, or with `error`, or with no object at all;
// `calls` lists the calls made, as "class.method".
class StorageRootPlatform : public engine::PlatformClasses {
 public:
  engine::PlatformAnswer CallStatic(const std::string& className,
                                    const std::string& method) override {
    calls.push_back(className + "." + method);
    if (!error.empty()) return {nullptr, "", error};
    if (noObject) return {};
    return {std::make_shared<Root>(root), "", ""};
  }
  std::string root, error;
  bool noObject = false;
  std::vector<std::string> calls;

 private:
  class Root : public engine::PlatformObject {
   public:
    explicit Root(std::string p) : path_(std::move(p)) {}
    engine::PlatformAnswer Call(const std::string& method) override {
      if (method == "getAbsolutePath") return {nullptr, path_, ""};
      return {nullptr, "", "no method " + method};
    }

   private:
    std::string path_;
  };
};

// Each share as {file, subject, text}; a sheet opens for every file unless `opens` is false.
class RecordingShare : public engine::ShareSheet {
 public:
  bool OpensSheetFor(const std::string&) override { return opens; }
  void Share(const std::string& file, const std::string& subject,
             const std::string& text) override {
    shared.push_back({file, subject, text});
  }
  bool opens = true;
  std::vector<std::vector<std::string>> shared;
};

// A component of no behaviour of its own, for a test's routines to belong to.
struct RoutineHost : engine::Component {};

}  // namespace stand_ins
