#include "platform/linux/linux_services.h"

#include <cstdio>

#include "ads/house_mobile_ads.h"
#include "ads/house_video_ads.h"
#include "platform/linux/curl_web.h"
#include "platform/linux/jsonl_analytics.h"
#include "platform/linux/pictures_gallery.h"
#include "platform/linux/platform_classes.h"
#include "platform/linux/posix_files.h"
#include "platform/linux/sqlite_prefs.h"
#include "platform/linux/system_random.h"
#include "platform/linux/zip_downloads.h"

namespace platform_linux {

app::ServiceSet LinuxServices(const AppOptions& options, const app::ServiceContext& context,
                              ads::HousePacing pacing) {
  // Whatever is not assigned below stays unavailable, so a caller can add its own services to the
  // result.
  app::ServiceSet services = app::ServiceSet::Unavailable();
  services.prefs = std::make_unique<SqlitePrefs>(options.dataDir + "/prefs.sqlite3", context.log);
  services.random = std::make_unique<SystemRandom>();
  services.files = std::make_unique<PosixFiles>(options.cacheDir, context.log);
  // A headless frame gives a request in flight time on the network, which the virtual clock
  // does not wait for.
  services.web = std::make_unique<CurlWebRequests>(context.clock, context.log,
                                                   options.headless ? HEADLESS_NETWORK_WAIT_MS : 0);
  services.gallery = std::make_unique<PicturesGallery>(options.picturesDir, context.log);
  services.zip = std::make_unique<ZipDownloads>(options.downloadsDir, context.log);
  // A storage root from the settings file wins; the one in the options is used only when that
  // setting is empty.
  services.platform = std::make_unique<DesktopPlatformClasses>(
      context.settings.storageRoot.empty() ? options.storageRoot : context.settings.storageRoot);
  // Opening this file can create it but not its folder, so the data folder must exist before the
  // first event; main creates it during start-up.
  services.analytics = std::make_unique<JsonlAnalytics>(options.dataDir + "/analytics.jsonl",
                                                        context.clock, context.log);
  // "none" keeps the unavailable networks, where nothing ever loads and no video is ever ready.
  if (context.settings.ads == engine::AdsMode::House) {
    services.mobileAds = std::make_unique<ads::HouseMobileAds>(context.engine, pacing);
    services.videoAds = std::make_unique<ads::HouseVideoAds>(context.engine, pacing);
  }
  return services;
}

void EchoLogToStderr(engine::Log& log, bool routineToo) {
  // The flag is captured by value because the sink is used after this function has returned.
  log.SetSink([routineToo](const std::string& line, bool routine) {
    if (routineToo || !routine) std::fprintf(stderr, "[log] %s\n", line.c_str());
  });
}

}  // namespace platform_linux
