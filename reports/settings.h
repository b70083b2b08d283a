// What the operator sets: the command line (kept as scripts use it) and the optional
// settings.json in the data folder for what a deployment rarely changes.
//
//   pebblewick-reports serve --data-dir DIR --listen HOST:PORT [--database URL]
//                            [--rate-per-minute N]
//   pebblewick-reports passwd --data-dir DIR
//
// settings.json keys: "allowed_origin" (the app's web origin, which may post from a page),
// "trusted_proxies" (addresses of the proxies in front, whose X-Forwarded-For is believed),
// "skin_file_host_base" (where the moderation page finds skin previews), "burst" (reports a
// client may send at once), "threads" (request threads; more than the connections served).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace reports {

struct Settings {
  std::string dataDir;
  std::string listenHost = "127.0.0.1";
  int listenPort = 0;
  std::string database;  // empty: SQLite under dataDir
  int ratePerMinute = 10;
  int burst = 20;
  int threads = 256;
  std::string allowedOrigin;
  std::vector<std::string> trustedProxies;
  std::string skinFileHostBase = "https://pebblewick.app/";
};

enum class Command { Serve, Passwd };

struct CommandLine {
  Command command = Command::Serve;
  Settings settings;
};

extern const char* const USAGE;

// Throws std::invalid_argument with a message that names the option and what it needs.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Reads dataDir/settings.json over `settings` when it exists; throws std::runtime_error naming
// the file and the key that is wrong.
void ReadSettingsFile(Settings& settings);

}  // namespace reports
