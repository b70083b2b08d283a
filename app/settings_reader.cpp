#include "app/settings_reader.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

namespace app {

namespace {

using nlohmann::json;

// Checks a value and stores it; "" when taken, else what is wrong with it.
using Setter = std::function<std::string(engine::Settings&, const json&, const UrlParser&)>;

constexpr size_t MAX_HOST = 253;  // the longest name DNS can hold

// The length of the UTF-8 sequence that starts at `at`, or 0 when none does (a stray or
// overlong byte, a surrogate, a code point past U+10FFFF, a cut sequence).
size_t Utf8Length(std::string_view s, size_t at, char32_t& code) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  const size_t n = lead < 0x80                   ? 1
                   : lead >= 0xC2 && lead < 0xE0 ? 2
                   : lead >= 0xE0 && lead < 0xF0 ? 3
                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                 : 0;
  if (n == 0 || s.size() - at < n) return 0;
  code = n == 1 ? lead : lead & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
  return n;
}

// What is wrong with a text, or "": it must be UTF-8 without control characters (C0, DEL, C1)
// and without U+2028 and U+2029, which end a line in some readers and not in others. `breaks`
// lets tabs and line ends through, as a file's layout has them.
std::string TextProblem(std::string_view s, bool breaks = false) {
  for (size_t at = 0; at < s.size();) {
    char32_t code = 0;
    const size_t n = Utf8Length(s, at, code);
    const std::string where = " at byte " + std::to_string(at);
    if (n == 0) return "is not valid UTF-8" + where;
    const bool layout = breaks && (code == '\t' || code == '\n' || code == '\r');
    if ((code < 0x20 && !layout) || (code >= 0x7F && code < 0xA0))
      return "holds a control character" + where;
    if (code == 0x2028 || code == 0x2029) return "holds a line or paragraph separator" + where;
    at += n;
  }
  return "";
}

// A name from outside, fit for a message: what is not printable UTF-8 written as \xNN.
std::string Printable(std::string_view s) {
  std::string out;
  for (size_t at = 0; at < s.size();) {
    char32_t code = 0;
    const size_t n = Utf8Length(s, at, code);
    if (n == 0 || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 ||
        code == 0x2029) {
      const char* hex = "0123456789abcdef";
      for (size_t i = at; i < at + std::max<size_t>(n, 1); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        out += std::string("\\x") + hex[b >> 4] + hex[b & 0xF];
      }
      at += std::max<size_t>(n, 1);
      continue;
    }
    out.append(s.substr(at, n));
    at += n;
  }
  return out;
}

// Every text in a value (a text, or the texts of a list) passes TextProblem.
std::string ValueProblem(const json& value) {
  if (value.is_string()) return TextProblem(value.get_ref<const std::string&>());
  if (!value.is_array()) return "";
  for (const json& item : value)
    if (std::string wrong = ValueProblem(item); !wrong.empty()) return wrong;
  return "";
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "http(s)://host…": a scheme this app opens, and a host after it.
bool IsWebAddress(const std::string& s) {
  for (std::string_view scheme : {"https://", "http://"})
    if (StartsWith(s, scheme)) return s.size() > scheme.size() && s[scheme.size()] != '/';
  return false;
}

// The parser's objections to an address whose text has the right form; "" when there are none.
// A base has paths added to its end, so a query or a fragment in it would swallow them.
std::string AddressProblem(const std::string& s, bool base, const UrlParser& urls) {
  // The browser reads a space into %20 and a backslash as a slash where libcurl refuses both:
  // neither belongs in an address, and refusing them keeps both front ends alike.
  if (s.find_first_of(" \\") != std::string::npos) return "must not hold a space or a backslash";
  const std::optional<UrlParts> parts = urls.Parse(s);
  if (!parts || parts->host.empty()) return "is not an address the URL parser can read";
  if (parts->host.size() > MAX_HOST)
    return "has a host name longer than " + std::to_string(MAX_HOST) + " characters";
  if (parts->credentials) return "must not hold a user name or password";
  if (base && (parts->query || parts->fragment))
    return "must not hold a query (\"?\") or a fragment (\"#\")";
  return "";
}

enum class Ending { Any, Slash, NoSlash };

Setter Address(std::string engine::Settings::*field, Ending ending, bool marketToo = false) {
  return [=](engine::Settings& settings, const json& value, const UrlParser& urls) -> std::string {
    if (!value.is_string()) return "must be a text";
    const std::string s = value.get<std::string>();
    if (!IsWebAddress(s) && !(marketToo && StartsWith(s, "market://") && s.size() > 9))
      return marketToo ? "must be an https://, http:// or market:// address"
                       : "must be an https:// or http:// address";
    if (ending == Ending::Slash && s.back() != '/') return "must end in \"/\"";
    if (ending == Ending::NoSlash && s.back() == '/') return "must not end in \"/\"";
    if (std::string wrong = AddressProblem(s, ending != Ending::Any, urls); !wrong.empty())
      return wrong;
    settings.*field = s;
    return "";
  };
}

// "<publisher>~<number>" for the two application identifiers, "<publisher>/<number>" after.
std::string CheckAdIds(const std::array<std::string, 10>& ids) {
  std::string publisher;
  for (size_t i = 0; i < ids.size(); ++i) {
    const char separator = i < 2 ? '~' : '/';
    const size_t at = ids[i].find(separator);
    if (at == std::string::npos || at == 0 || !AllDigits(std::string_view(ids[i]).substr(at + 1)))
      return "identifier " + std::to_string(i + 1) + " must be a publisher, \"" +
             std::string(1, separator) + "\" and a number";
    if (i == 0) publisher = ids[i].substr(0, at);
    if (ids[i].substr(0, at) != publisher)
      return "identifier " + std::to_string(i + 1) + " has another publisher than the first";
  }
  return "";
}

std::string SetAdIds(engine::Settings& settings, const json& value, const UrlParser&) {
  if (!value.is_array() || value.size() != 10) return "must be a list of ten texts";
  std::array<std::string, 10> ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!value[i].is_string()) return "must be a list of ten texts";
    ids[i] = value[i].get<std::string>();
  }
  if (std::string wrong = CheckAdIds(ids); !wrong.empty()) return wrong;
  settings.adIds = ids;
  return "";
}

std::string SetVideoGameId(engine::Settings& settings, const json& value, const UrlParser&) {
  if (!value.is_string() || !AllDigits(value.get<std::string>()))
    return "must be a text of decimal digits";
  settings.videoGameId = value.get<std::string>();
  return "";
}

std::string SetAds(engine::Settings& settings, const json& value, const UrlParser&) {
  if (value == "house")
    settings.ads = engine::AdsMode::House;
  else if (value == "none")
    settings.ads = engine::AdsMode::None;
  else
    return "must be \"house\" or \"none\"";
  return "";
}

std::string SetIdlePose(engine::Settings& settings, const json& value, const UrlParser&) {
  if (value == "auto")
    settings.idlePose = engine::IdlePoseMode::Auto;
  else if (value == "on")
    settings.idlePose = engine::IdlePoseMode::On;
  else if (value == "off")
    settings.idlePose = engine::IdlePoseMode::Off;
  else
    return "must be \"auto\", \"on\" or \"off\"";
  return "";
}

std::string SetStorageRoot(engine::Settings& settings, const json& value, const UrlParser&) {
  if (!value.is_string() || !StartsWith(value.get<std::string>(), "/"))
    return "must be an absolute folder path";
  settings.storageRoot = value.get<std::string>();
  return "";
}

const std::vector<std::pair<std::string_view, Setter>>& Keys() {
  using S = engine::Settings;
  static const std::vector<std::pair<std::string_view, Setter>> keys = {
      {"privacy_url", Address(&S::privacyUrl, Ending::Any)},
      {"store_url", Address(&S::storeUrl, Ending::Any, true)},
      {"skin_file_host_base", Address(&S::skinFileHostBase, Ending::Slash)},
      {"game_web_skin_page", Address(&S::gameWebSkinPage, Ending::NoSlash)},
      {"report_service_base", Address(&S::reportServiceBase, Ending::NoSlash)},
      {"ad_ids", SetAdIds},
      {"video_game_id", SetVideoGameId},
      {"ads", SetAds},
      {"storage_root", SetStorageRoot},
      {"idle_pose", SetIdlePose},
  };
  return keys;
}

void Warn(SettingsReading& reading, const std::string& source, const std::string& key,
          const std::string& wrong) {
  reading.warnings.push_back(source + ": setting \"" + Printable(key) + "\" " + wrong +
                             "; the built-in value is used");
}

void Apply(SettingsReading& reading, const std::string& key, const json& value,
           const std::string& source, const UrlParser& urls) {
  const auto& keys = Keys();
  auto known =
      std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
  if (known == keys.end()) {
    reading.warnings.push_back(source + ": unknown setting \"" + Printable(key) + "\" is ignored");
    return;
  }
  std::string wrong = ValueProblem(value);
  if (wrong.empty()) wrong = known->second(reading.settings, value, urls);
  if (!wrong.empty()) Warn(reading, source, key, wrong);
}

}  // namespace

SettingsReading ReadSettings(std::string_view text, const std::string& source,
                             const UrlParser& urls) {
  SettingsReading reading;
  // The JSON library stops at a NUL byte and passes what follows it, so the raw text is checked
  // first.
  if (std::string wrong = TextProblem(text, true); !wrong.empty()) {
    reading.error = source + " is not valid JSON: it " + wrong + "; write the settings as one " +
                    "JSON object in UTF-8";
    return reading;
  }
  // The library keeps the last of a key given twice without a word: the keys of the object are
  // counted as it reads them.
  std::set<std::string> seen, twice;
  const json::parser_callback_t keys = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 1 && event == json::parse_event_t::key &&
        !seen.insert(parsed.get<std::string>()).second)
      twice.insert(parsed.get<std::string>());
    return true;
  };
  json document = json::parse(text, keys, false);
  if (document.is_discarded()) {
    reading.error = source + " is not valid JSON; write the settings as one JSON object";
    return reading;
  }
  if (!document.is_object()) {
    reading.error =
        source + " holds " + std::string(document.type_name()) + ", not a JSON object of settings";
    return reading;
  }
  for (const auto& [key, value] : document.items()) {
    if (twice.count(key))
      Warn(reading, source, key, "is given more than once");
    else
      Apply(reading, key, value, source, urls);
  }
  return reading;
}

void ApplySettingOverrides(SettingsReading& reading,
                           const std::vector<std::pair<std::string, std::string>>& pairs,
                           const std::string& source, const UrlParser& urls) {
  for (const auto& [key, text] : pairs) {
    json value = text;
    if (key == "ad_ids") {
      value = json::array();
      for (size_t from = 0;;) {
        const size_t comma = text.find(',', from);
        value.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
    }
    Apply(reading, key, value, source, urls);
  }
}

}  // namespace app
