#include "app/service_set.h"

#include "app/unavailable_services.h"

namespace app {

ServiceSet ServiceSet::Unavailable() {
  ServiceSet s;
  s.web = std::make_unique<UnavailableWeb>();
  s.files = std::make_unique<UnavailableFiles>();
  s.links = std::make_unique<UnavailableLinks>();
  s.permissions = std::make_unique<GrantingPermissions>();
  s.platform = std::make_unique<UnavailablePlatformClasses>();
  s.gallery = std::make_unique<UnavailableGallery>();
  s.share = std::make_unique<UnavailableShareSheet>();
  s.mobileAds = std::make_unique<UnavailableMobileAds>();
  s.videoAds = std::make_unique<UnavailableVideoAds>();
  s.analytics = std::make_unique<UnavailableAnalytics>();
  s.zip = std::make_unique<UnavailableZip>();
  s.picker = std::make_unique<UnavailableFilePicker>();
  return s;
}

engine::Services ServiceSet::View() const {
  return {prefs.get(),     audio.get(),       random.get(),    web.get(),     files.get(),
          links.get(),     permissions.get(), platform.get(),  gallery.get(), share.get(),
          mobileAds.get(), videoAds.get(),    analytics.get(), zip.get(),     picker.get()};
}

}  // namespace app
