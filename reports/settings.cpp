/*
 * Fills one Settings from two sources, the command line and the optional settings.json, and throws
 * on a command, option or key it doesn't know. ParseCommandLine has to come first, because
 * ReadSettingsFile finds its file through the dataDir that parsing sets. The two sources set
 * different fields, so neither overrides the other, and a field that neither names keeps its
 * default from the struct. ReadSettingsFile writes as it goes, so a throw can leave the caller's
 * Settings partly updated.
 */
#include "reports/settings.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace reports {

const char* const USAGE =
    "usage: pebblewick-reports serve --data-dir DIR --listen 127.0.0.1:PORT [--database URL] "
    "[--rate-per-minute N]\n"
    "       pebblewick-reports passwd --data-dir DIR   (reads the new password from stdin)\n";

namespace {

// from_chars takes no leading space or plus sign, and comparing `end` refuses trailing characters,
// so "8095x" fails although 8095 was read. A number too big for int comes back as an error, not
// wrapped. Both limits are themselves allowed.
int Number(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw std::invalid_argument(option + " needs a whole number from " + std::to_string(low) +
                                " to " + std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

void SetListen(Settings& settings, const std::string& text) {
  // The last colon splits host from port, so an IPv6 host keeps its own colons: "[::1]:8095" gives
  // port 8095 and, once the brackets are taken off, host "::1".
  std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0)
    throw std::invalid_argument("--listen needs HOST:PORT, e.g. 127.0.0.1:8095, not \"" + text +
                                "\"");
  settings.listenHost = text.substr(0, colon);
  if (settings.listenHost.size() > 2 && settings.listenHost.front() == '[')
    settings.listenHost = settings.listenHost.substr(1, settings.listenHost.size() - 2);
  settings.listenPort = Number("--listen's port", text.substr(colon + 1), 0, 65535);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) throw std::invalid_argument("no command given");
  CommandLine line;
  if (args[0] == "serve")
    line.command = Command::Serve;
  else if (args[0] == "passwd")
    line.command = Command::Passwd;
  else
    throw std::invalid_argument("unknown command \"" + args[0] + "\"");
  // Port 0 is both the default and a value that may be given, so the port alone can't tell whether
  // --listen was there.
  bool listenGiven = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
    // The word after an option is its value even if it starts with dashes, and the index moves
    // past it. A repeated option overwrites the earlier value.
    const std::string& value = args[++i];
    bool serveOnly =
        option == "--listen" || option == "--database" || option == "--rate-per-minute";
    if (serveOnly && line.command != Command::Serve)
      throw std::invalid_argument(option + " is an option of serve only");
    if (option == "--data-dir")
      line.settings.dataDir = value;
    else if (option == "--listen")
      SetListen(line.settings, value), listenGiven = true;
    else if (option == "--database")
      line.settings.database = value;
    else if (option == "--rate-per-minute")
      line.settings.ratePerMinute = Number(option, value, 0, 1000000);
    else
      throw std::invalid_argument("unknown option \"" + option + "\"");
  }
  if (line.settings.dataDir.empty()) throw std::invalid_argument("--data-dir DIR is required");
  if (line.command == Command::Serve && !listenGiven)
    throw std::invalid_argument("--listen HOST:PORT is required");
  return line;
}

void ReadSettingsFile(Settings& settings) {
  std::string path = settings.dataDir + "/settings.json";
  std::ifstream file(path);
  // A file that can't be opened counts as absent, and the settings stay as they were.
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object, so
  // the next check reports that case too.
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (!parsed.is_object()) throw std::runtime_error(path + " is not a JSON object");
  auto wrong = [&](const std::string& key, const std::string& what) {
    return std::runtime_error(path + ": \"" + key + "\" " + what);
  };
  for (const auto& [key, value] : parsed.items()) {
    if (key == "allowed_origin" || key == "skin_file_host_base") {
      if (!value.is_string()) throw wrong(key, "must be a string");
      std::string text = value.get<std::string>();
      if (!text.starts_with("https://") && !text.starts_with("http://"))
        throw wrong(key, "must be an http:// or https:// address");
      if (key == "allowed_origin")
        settings.allowedOrigin = text;
      else
        settings.skinFileHostBase = text.ends_with("/") ? text : text + "/";
    } else if (key == "trusted_proxies") {
      if (!value.is_array()) throw wrong(key, "must be a list of addresses");
      settings.trustedProxies.clear();
      for (const auto& address : value) {
        if (!address.is_string()) throw wrong(key, "must be a list of addresses");
        settings.trustedProxies.push_back(address.get<std::string>());
      }
    } else if (key == "burst" || key == "threads") {
      // The range is checked before the value is narrowed to int. A number written as 8.0 is a
      // float in JSON and is refused.
      if (!value.is_number_integer() || value.get<long long>() < 1 ||
          value.get<long long>() > 100000)
        throw wrong(key, "must be a whole number from 1 to 100000");
      (key == "burst" ? settings.burst : settings.threads) = value.get<int>();
    } else {
      throw wrong(key,
                  "is not a setting (known: allowed_origin, trusted_proxies, "
                  "skin_file_host_base, burst, threads)");
    }
  }
}

}  // namespace reports
