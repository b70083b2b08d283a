#include "platform/linux/linux_services.h"

#include <cstdio>

#include "platform/linux/sqlite_prefs.h"
#include "platform/linux/system_random.h"

namespace platform_linux {

app::ServiceSet LinuxServices(const AppOptions& options, const app::ServiceContext& context) {
  app::ServiceSet services = app::ServiceSet::Unavailable();
  services.prefs = std::make_unique<SqlitePrefs>(options.dataDir + "/prefs.sqlite3", context.log);
  services.random = std::make_unique<SystemRandom>();
  return services;
}

void EchoLogToStderr(engine::Log& log) {
  log.SetSink([](const std::string& line) { std::fprintf(stderr, "[log] %s\n", line.c_str()); });
}

}  // namespace platform_linux
