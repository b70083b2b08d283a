/*
 * Gives failing or inert answers in place of real services. Methods that take a reply call it
 * before they return, with the failure text inside the result, so the caller still gets its
 * answer. The ad factories hand back objects whose methods do nothing, so their callers hold a
 * usable pointer rather than null.
 */
#include "app/unavailable_services.h"

namespace app {

namespace {

class NoBanner : public engine::BannerView {
 public:
  void LoadAd(const engine::AdRequest&) override {}
  float StripHeight() const override { return 0; }
};

class NoInterstitial : public engine::InterstitialAd {
 public:
  void LoadAd(const engine::AdRequest&) override {}
  // Stays false even after LoadAd, so a caller that waits for a load never reaches Show.
  bool IsLoaded() const override { return false; }
  void Show() override {}
};

}  // namespace

// `done` runs inside this call, so the caller's state must be ready before it sends.
void UnavailableWeb::Send(engine::WebRequest request, engine::Reply<engine::WebResponse> done) {
  engine::WebResponse response;
  response.transportError = "web requests are unavailable here (" + request.url + ")";
  done(std::move(response));
}

std::string UnavailableFiles::WriteAll(const std::string& path, const std::vector<uint8_t>&) {
  return "cannot write " + path + ": this front end has no file system";
}

engine::PlatformAnswer UnavailablePlatformClasses::CallStatic(const std::string& className,
                                                              const std::string& method) {
  // Only the third member is filled; it carries the failure.
  return {nullptr, "", "no platform class " + className + " to call " + method + " on"};
}

void UnavailableGallery::SaveImage(const engine::Texture&, const std::string&, const std::string&,
                                   engine::Reply<std::optional<std::string>> done) {
  // A filled optional is the failure message here, not a saved path.
  done(std::string("there is no picture gallery here"));
}

void UnavailableZip::SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry>,
                                 engine::ArchiveUse, engine::Reply<engine::SavedArchive> done) {
  done({"", "cannot save " + fileName + ": there is no zip library here"});
}

std::unique_ptr<engine::BannerView> UnavailableMobileAds::CreateBanner(const std::string&,
                                                                       engine::AdSize,
                                                                       engine::AdPosition) {
  return std::make_unique<NoBanner>();
}

std::unique_ptr<engine::InterstitialAd> UnavailableMobileAds::CreateInterstitial(
    const std::string&) {
  return std::make_unique<NoInterstitial>();
}

}  // namespace app
