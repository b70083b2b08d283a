// The services a front end does not have, each answering "unavailable" the way its interface
// says: a request that fails at once, a folder that does not exist, an ad that never loads.
// A front end starts from ServiceSet::Unavailable() and replaces what it really has.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/services.h"

namespace app {

class UnavailableWeb : public engine::WebRequests {
 public:
  void Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) override;
};

class UnavailableFiles : public engine::Files {
 public:
  std::string WriteAll(const std::string& path, const std::vector<uint8_t>&) override;
  bool DirectoryExists(const std::string&) override { return false; }
  std::string TemporaryCachePath() override { return ""; }
};

class UnavailableLinks : public engine::Links {
 public:
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
};

// Platforms without runtime permissions grant every one.
class GrantingPermissions : public engine::Permissions {
 public:
  bool IsGranted(const std::string&) override { return true; }
  void Request(const std::string&) override {}
};

class UnavailablePlatformClasses : public engine::PlatformClasses {
 public:
  engine::PlatformAnswer CallStatic(const std::string& className,
                                    const std::string& method) override;
};

class UnavailableGallery : public engine::Gallery {
 public:
  void SaveImage(const engine::Texture&, const std::string&, const std::string&,
                 engine::Reply<std::optional<std::string>> done) override;
};

class UnavailableShareSheet : public engine::ShareSheet {
 public:
  bool OpensSheetFor(const std::string&) override { return false; }
  void Share(const std::string&, const std::string&, const std::string&) override {}
};

// Nothing ever loads: interstitials stay not loaded, banners show no strip.
class UnavailableMobileAds : public engine::MobileAds {
 public:
  void Initialize(engine::Reply<> done) override { done(); }
  std::unique_ptr<engine::BannerView> CreateBanner(const std::string&, engine::AdSize,
                                                   engine::AdPosition) override;
  std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string&) override;
};

class UnavailableVideoAds : public engine::VideoAds {
 public:
  void Initialize(const std::string&, bool) override {}
  bool IsReady() override { return false; }
  void Show(engine::Reply<engine::ShowResult> done) override { done(engine::ShowResult::Failed); }
};

class UnavailableZip : public engine::Zip {
 public:
  void SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry>, engine::ArchiveUse,
                   engine::Reply<engine::SavedArchive> done) override;
};

class UnavailableFilePicker : public engine::FilePicker {
 public:
  bool Available() override { return false; }
  void PickSkinFile() override {}
};

class UnavailableAnalytics : public engine::Analytics {
 public:
  void LogEvent(const std::string&) override {}
};

// Which of the classes above stands in for each service (ServiceSet::Unavailable() makes one of
// each); a service without an entry here does not compile. Every front end has its own preference
// store, audio and random source, so those stand for none.
template <class Interface>
struct UnavailableFor;
#define PW_UNAVAILABLE(Interface, Class)     \
  template <>                                \
  struct UnavailableFor<engine::Interface> { \
    using type = Class;                      \
  };
PW_UNAVAILABLE(PreferenceStore, void)
PW_UNAVAILABLE(AudioOutput, void)
PW_UNAVAILABLE(Random, void)
PW_UNAVAILABLE(WebRequests, UnavailableWeb)
PW_UNAVAILABLE(Files, UnavailableFiles)
PW_UNAVAILABLE(Links, UnavailableLinks)
PW_UNAVAILABLE(Permissions, GrantingPermissions)
PW_UNAVAILABLE(PlatformClasses, UnavailablePlatformClasses)
PW_UNAVAILABLE(Gallery, UnavailableGallery)
PW_UNAVAILABLE(ShareSheet, UnavailableShareSheet)
PW_UNAVAILABLE(MobileAds, UnavailableMobileAds)
PW_UNAVAILABLE(VideoAds, UnavailableVideoAds)
PW_UNAVAILABLE(Analytics, UnavailableAnalytics)
PW_UNAVAILABLE(Zip, UnavailableZip)
PW_UNAVAILABLE(FilePicker, UnavailableFilePicker)
#undef PW_UNAVAILABLE

template <class Interface>
std::unique_ptr<Interface> MakeUnavailable() {
  using Class = typename UnavailableFor<Interface>::type;
  if constexpr (std::is_void_v<Class>)
    return nullptr;
  else
    return std::make_unique<Class>();
}

}  // namespace app
