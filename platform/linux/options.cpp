// Command-line parsing for the desktop and headless front ends.
//  - flags: --headless, --drive, --help (-h)
//  - values, as "--opt VALUE" or "--opt=VALUE": --screenshot, --script, --data-dir, --assets,
//    --size WxH, --config, --open
//  - one FILE without an option, as --open FILE (how a file manager's "Open with" hands it over;
//    after "--" a FILE may begin with "-")
//  - mistakes: unknown option, missing or empty value, bad size, a second file, options that
//    do not go together
#include "platform/linux/options.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/linux/data_dir.h"
#include "platform/linux/user_folders.h"
#include "scenes/key_table.h"

namespace platform_linux {

namespace {

// One row of the option table, read by both the parser and the help text. The views own nothing,
// so they must point at text that lives as long as the table: literals, or the static string in
// SizeHelp.
struct OptionDef {
  std::string_view name;
  std::string_view value;  // empty for a flag
  std::string_view help;
  // Stores the value (or sets the flag); returns an error message or "".
  std::function<std::string(AppOptions&, const std::string&)> apply;
};

// Writes `out` only on success. from_chars must use up the whole text, so "450px" fails on its
// tail and "" or "+450" fail outright; 0, negative numbers and anything above MAX_SIDE are refused
// too.
bool ParseSide(std::string_view text, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > MAX_SIDE) return false;
  out = v;
  return true;
}

std::string ApplySize(AppOptions& o, const std::string& value) {
  size_t x = value.find('x');
  int w = 0, h = 0;
  // The missing x is tested first, because npos + 1 would wrap to 0 and read the whole value as
  // the height. "450x800" splits at 3; "800x600x2" fails, as its second side is "600x2".
  if (x == std::string::npos || !ParseSide(std::string_view(value).substr(0, x), w) ||
      !ParseSide(std::string_view(value).substr(x + 1), h))
    return "--size \"" + value + "\" is not WIDTHxHEIGHT in pixels, each 1 to " +
           std::to_string(MAX_SIDE) + " (for example --size 450x800)";
  o.width = w;
  o.height = h;
  o.sizeGiven = true;
  return "";
}

// Serves both a bare FILE and --open, so giving one of each is refused like two bare names. An
// empty openPath means no file yet, so an empty name cannot be accepted.
std::string ApplyFile(AppOptions& o, const std::string& file) {
  if (file.empty()) return "the file to open is an empty name";
  if (!o.openPath.empty())
    return "unexpected argument \"" + file + "\": \"" + o.openPath +
           "\" is already the file to open, and one is shown at a time (see --help)";
  o.openPath = file;
  return "";
}

// Makes the setter for a text option. Giving the option twice is no mistake: the later value
// overwrites the earlier one.
std::function<std::string(AppOptions&, const std::string&)> Store(std::string AppOptions::*field) {
  return [field](AppOptions& o, const std::string& v) {
    o.*field = v;
    return std::string();
  };
}

// The setter ignores its value argument, which is there only to fit OptionDef::apply.
std::function<std::string(AppOptions&, const std::string&)> Flag(bool AppOptions::*field) {
  return [field](AppOptions& o, const std::string&) {
    o.*field = true;
    return std::string();
  };
}

// The window's first size is the screen's business; only the headless framebuffer has a fixed one.
std::string_view SizeHelp() {
  // Static because the returned view, and the table row holding it, still point into this string
  // after the return.
  static const std::string help =
      "window size in pixels, not kept (default: fits the screen, then as last left; headless " +
      std::to_string(AppOptions{}.width) + "x" + std::to_string(AppOptions{}.height) + ")";
  return help;
}

const std::vector<OptionDef>& Table() {
  // Built on the first call and constant from then on, so the pointers FindOption returns stay
  // valid. HelpText prints the rows in this order.
  static const std::vector<OptionDef> table = {
      {"--headless", "", "no window: virtual clock, offscreen rendering (alone: demo screenshots)",
       Flag(&AppOptions::headless)},
      {"--drive", "", "headless; read drive commands on stdin, answer JSON lines on stdout",
       Flag(&AppOptions::drive)},
      {"--screenshot", "PATH", "headless; run --script if given, then write a PNG of the screen",
       Store(&AppOptions::screenshotPath)},
      {"--script", "FILE", "drive commands to run before --screenshot, one a line",
       Store(&AppOptions::scriptPath)},
      {"--data-dir", "DIR", "where every file the program writes goes (default XDG data folder)",
       Store(&AppOptions::dataDir)},
      {"--assets", "DIR", "the asset folder (default: assets beside the program)",
       Store(&AppOptions::assetsDir)},
      {"--size", "WxH", SizeHelp(), ApplySize},
      {"--config", "FILE", "the settings file (default $XDG_CONFIG_HOME/pebblewick/settings.json)",
       Store(&AppOptions::configPath)},
      {"--open", "FILE", "show this skin file (a PNG) in the viewer once the main screen is up",
       ApplyFile},
      {"--verbose", "", "echo routine engine log lines too (faults always show)",
       Flag(&AppOptions::verbose)},
      {"--help", "", "show this help and exit", Flag(&AppOptions::help)},
      {"-h", "", "same as --help", Flag(&AppOptions::help)},
  };
  return table;
}

const OptionDef* FindOption(std::string_view name) {
  for (const OptionDef& s : Table())
    if (s.name == name) return &s;
  return nullptr;
}

std::string CheckCombination(AppOptions& o) {
  if (o.drive && !o.screenshotPath.empty())
    return "--drive and --screenshot do not go together; in a drive session send "
           "\"screenshot PATH\" instead";
  // --drive with --script ends here too, since the test above has ruled out a screenshot beside
  // --drive.
  if (!o.scriptPath.empty() && o.screenshotPath.empty())
    return "--script needs --screenshot PATH (to drive the program from stdin, use --drive)";
  // main chooses the mode by `headless` alone, so both options have to set it.
  if (o.drive || !o.screenshotPath.empty()) o.headless = true;
  return "";
}

// Applies the argument at args[i]; moves i past a separate value, or past every argument after
// "--", which are files.
std::string ApplyOne(const std::vector<std::string>& args, size_t& i, AppOptions& o) {
  const std::string& arg = args[i];
  if (arg == "--") {
    // When every file is accepted, i ends at args.size(), which also ends the loop in
    // ParseOptions.
    std::string error;
    while (error.empty() && ++i < args.size()) error = ApplyFile(o, args[i]);
    return error;
  }
  // A lone "-" counts as an option as well, and fails below as unknown.
  if (arg.rfind("-", 0) != 0) return ApplyFile(o, arg);
  // Only the first = splits: "--config=a=b.json" gives the value "a=b.json". Without one, substr
  // keeps the whole argument as the name.
  size_t eq = arg.find('=');
  std::string name = arg.substr(0, eq);
  const OptionDef* def = FindOption(name);
  if (!def) return "unknown option \"" + name + "\"; see pebblewick --help for the options";
  if (def->value.empty()) {
    if (eq != std::string::npos) return std::string(def->name) + " takes no value";
    return def->apply(o, "");
  }
  std::string value;
  if (eq != std::string::npos) {
    value = arg.substr(eq + 1);
  } else if (i + 1 < args.size()) {
    // The next argument is taken whatever it looks like, so "--data-dir -x" stores "-x". Moving i
    // keeps ParseOptions from reading it again.
    value = args[++i];
  } else {
    return std::string(def->name) + " needs a value: " + std::string(def->name) + " " +
           std::string(def->value);
  }
  // Catches both "--assets=" and a quoted empty argument; an empty folder field would otherwise
  // look to ResolveDefaults as if it was not given.
  if (value.empty())
    return std::string(def->name) + " needs a non-empty " + std::string(def->value);
  return def->apply(o, value);
}

}  // namespace

// Stops at the first mistake with the earlier options already set, so the caller must look at
// `error` first: "--help --bogus" is an error, not a request for help.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    parsed.error = ApplyOne(args, i, parsed.options);
    if (!parsed.error.empty()) return parsed;
  }
  if (!parsed.options.help) parsed.error = CheckCombination(parsed.options);
  return parsed;
}

std::string HelpText() {
  constexpr int HELP_COLUMN = 20;
  std::string text = "usage: pebblewick [options] [FILE]\n";
  char line[160];
  std::snprintf(line, sizeof line, "  %-*s %s\n", HELP_COLUMN, "FILE", "same as --open FILE");
  text += line;
  for (const OptionDef& s : Table()) {
    std::string usage = std::string(s.name) + (s.value.empty() ? "" : " ") + std::string(s.value);
    // snprintf cuts a line at 159 characters, newline included. With a usage of up to 20
    // characters, 2 + 20 + 1 + 1 are taken and 135 remain for the help text.
    std::snprintf(line, sizeof line, "  %-*s %s\n", HELP_COLUMN, usage.c_str(),
                  std::string(s.help).c_str());
    text += line;
  }
  text += "keys in the window:\n" + scenes::KeyGuideText(HELP_COLUMN) + "  " +
          std::string(scenes::KEYS_UNDER_AN_AD) + "\n";
  return text;
}

std::string ExecutableDir() {
  std::array<char, PATH_MAX> buf{};
  // readlink adds no terminating zero, so the path is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  std::string path(buf.data(), static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  // A program directly under the root has its only slash at 0, where substr would give an empty
  // folder.
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

std::string DefaultAssetsDir(const std::string& executableDir) {
  // Beside the program in a build folder; under PREFIX/share once installed into PREFIX/bin.
  const std::string beside = executableDir + "/assets";
  const std::string installed = executableDir + "/../share/pebblewick/assets";
  std::error_code ec;
  // The error_code overload reports a missing folder as false instead of throwing. With neither
  // folder there, the one beside the program is returned.
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
    return installed;
  return beside;
}

void ResolveDefaults(AppOptions& options) {
  // With --data-dir every folder the program writes is inside it.
  const bool given = !options.dataDir.empty();
  if (options.cacheDir.empty())
    options.cacheDir = given ? options.dataDir + "/cache" : DefaultCacheDir();
  if (options.picturesDir.empty())
    options.picturesDir = given ? options.dataDir + "/Pictures" : DefaultPicturesDir();
  if (options.downloadsDir.empty())
    options.downloadsDir = given ? options.dataDir + "/Downloads" : DefaultDownloadsDir();
  if (options.storageRoot.empty())
    options.storageRoot = given ? options.dataDir + "/storage" : DefaultStorageRoot();
  // Filled only after `given` was read. A second call would take this default for the user's
  // choice and put any folder still empty inside it.
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir(ExecutableDir());
}

}  // namespace platform_linux
