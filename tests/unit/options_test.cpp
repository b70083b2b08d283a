// Command-line parsing: every option's effect, the forms of a value, and each kind of mistake
// with the option it names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/options.h"

// g++ 12 warns about designated initializers that leave members at their defaults, which is
// exactly what the expectations below mean to do.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using platform_linux::AppOptions;
using platform_linux::ParseOptions;
using Args = std::vector<std::string>;

TEST(Options, DefaultsAreTheDesktopWindowAtPhoneSize) {
  platform_linux::ParsedOptions p = ParseOptions({});
  // An empty error is how the parser reports success; the options are worth checking only after
  // that.
  ASSERT_EQ(p.error, "");
  EXPECT_FALSE(p.options.headless);
  EXPECT_FALSE(p.options.drive);
  EXPECT_EQ(p.options.width, 450);
  EXPECT_EQ(p.options.height, 800);
  EXPECT_EQ(p.options.dataDir, "") << "left for ResolveDefaults";
  EXPECT_EQ(p.options.assetsDir, "");
}

struct GoodCase {
  Args args;
  // Only the members that should differ from the defaults are named. The whole struct is compared,
  // so an option that also touched some other field would fail its case.
  AppOptions expected;
};

TEST(Options, EachOptionSetsItsField) {
  // A value may follow as its own argument or after "=", with the same result. Both --drive and
  // --screenshot turn headless on by themselves. A repeated --size keeps the last one, so 300x300
  // then 640x480 gives 640 by 480, and 1 and 8192 are both accepted as sides. In the --help case
  // headless stays false despite --drive, so help is settled before the options that follow from
  // others are filled in.
  const std::vector<GoodCase> cases = {
      {{"--headless"}, {.headless = true}},
      {{"--headless", "--drive"}, {.headless = true, .drive = true}},
      {{"--drive"}, {.headless = true, .drive = true}},  // drive is always headless
      {{"--screenshot", "a.png"}, {.headless = true, .screenshotPath = "a.png"}},
      {{"--headless", "--screenshot", "a b.png", "--script", "s.txt"},
       {.headless = true, .screenshotPath = "a b.png", .scriptPath = "s.txt"}},
      {{"--data-dir", "/tmp/d"}, {.dataDir = "/tmp/d"}},
      {{"--data-dir=/tmp/d"}, {.dataDir = "/tmp/d"}},
      {{"--assets", "x/assets"}, {.assetsDir = "x/assets"}},
      {{"--config", "my settings.json"}, {.configPath = "my settings.json"}},
      {{"--open", "My Skin.png"}, {.openPath = "My Skin.png"}},
      {{"--headless", "--open=a/b.png"}, {.headless = true, .openPath = "a/b.png"}},
      // A file alone, as the launcher's "Open with" hands it over; after "--" it may look like
      // an option.
      {{"/home/p/My Skin.png"}, {.openPath = "/home/p/My Skin.png"}},
      {{"--verbose", "--", "--help.png"}, {.openPath = "--help.png", .verbose = true}},
      {{"--size", "1080x1920"}, {.width = 1080, .height = 1920, .sizeGiven = true}},
      {{"--size=1x8192"}, {.width = 1, .height = 8192, .sizeGiven = true}},
      {{"--size", "300x300", "--size", "640x480"},
       {.width = 640, .height = 480, .sizeGiven = true}},
      {{"--verbose"}, {.verbose = true}},
      {{"--help"}, {.help = true}},
      {{"-h"}, {.help = true}},
      // --help wins over a combination that would be refused.
      {{"--drive", "--screenshot", "a.png", "--help"},
       {.drive = true, .help = true, .screenshotPath = "a.png"}},
  };
  for (const GoodCase& c : cases) {
    // The arguments are joined only to show in a failure message which case of the table it was.
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    platform_linux::ParsedOptions p = ParseOptions(c.args);
    EXPECT_EQ(p.error, "") << joined;
    // A case that was refused has already failed on its error, so its options are not reported as
    // a second failure.
    if (p.error.empty()) {
      EXPECT_TRUE(p.options == c.expected) << joined;
    }
  }
}

struct BadCase {
  Args args;
  // Each entry is looked for as a plain substring, in no particular order, so the rest of the
  // wording may change freely.
  std::vector<std::string> mentions;  // what the message must name
};

TEST(Options, MistakesNameTheOptionAndWhatToDo) {
  // An unknown option is quoted without its value: "--bogus=1" is named as "--bogus". A lone file
  // and --open fill the same place, so a second file is refused whichever way the first one came.
  // Sides of 0 and 8193 fall just outside the accepted range, and 99999999999 does not fit a
  // 32-bit int, so it must be refused and not wrap to a smaller size. A script needs --screenshot
  // or --drive beside it; --headless alone is not enough.
  const std::vector<BadCase> cases = {
      {{"--frobnicate"}, {"unknown option", "--frobnicate", "--help"}},
      {{"--size=9x9", "--bogus=1"}, {"unknown option", "\"--bogus\""}},
      {{"a.png", "b.png"}, {"unexpected argument", "\"b.png\"", "\"a.png\" is already"}},
      {{"--open", "a.png", "b.png"}, {"unexpected argument", "\"b.png\""}},
      {{"--", "a.png", "b.png"}, {"unexpected argument", "\"b.png\""}},
      {{"--screenshot"}, {"--screenshot needs a value", "PATH"}},
      {{"--data-dir"}, {"--data-dir needs a value", "DIR"}},
      {{"--script", "s.txt", "--assets"}, {"--assets needs a value"}},
      {{"--data-dir="}, {"--data-dir needs a non-empty DIR"}},
      {{"--headless=yes"}, {"--headless takes no value"}},
      {{"--size", "450"}, {"--size", "\"450\"", "WIDTHxHEIGHT", "450x800"}},
      {{"--size", "0x800"}, {"--size", "\"0x800\""}},
      {{"--size", "450x8193"}, {"\"450x8193\"", "8192"}},
      {{"--size", "-450x800"}, {"\"-450x800\""}},
      {{"--size", "450x800x2"}, {"\"450x800x2\""}},
      {{"--size", "450 x800"}, {"\"450 x800\""}},
      {{"--size", "x"}, {"\"x\""}},
      {{"--size", "99999999999x1"}, {"\"99999999999x1\""}},
      {{"--drive", "--screenshot", "a.png"}, {"--drive and --screenshot", "screenshot PATH"}},
      {{"--headless", "--script", "s.txt"}, {"--script needs --screenshot", "--drive"}},
  };
  for (const BadCase& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    platform_linux::ParsedOptions p = ParseOptions(c.args);
    // The test stops at the first mistake that is accepted, since there is no message to search.
    ASSERT_NE(p.error, "") << joined;
    for (const std::string& m : c.mentions)
      EXPECT_NE(p.error.find(m), std::string::npos) << joined << "→ " << p.error;
  }
}

TEST(Options, HelpListsEveryOptionOnItsOwnLine) {
  std::string help = platform_linux::HelpText();
  for (const char* option :
       {"--headless", "--drive", "--screenshot PATH", "--script FILE", "--data-dir DIR",
        "--assets DIR", "--size WxH", "--open FILE", "--help"}) {
    // The newline and two spaces tie the option to the start of an indented line, so a mention
    // inside another option's description does not count.
    size_t at = help.find(std::string("\n  ") + option);
    ASSERT_NE(at, std::string::npos) << option;
    size_t end = help.find('\n', at + 1);
    // The measured length includes the newline and the two spaces, 3 characters in all. More than
    // 8 beyond the name therefore means at least 6 characters after it: for "--help", 6 long, the
    // length must be 15 or more.
    EXPECT_GT(end - at, std::string(option).size() + 8) << option << " has no description";
  }
}

TEST(Options, DefaultFoldersAreFilledAndGivenOnesKept) {
  // Both folders are set, so ResolveDefaults has nothing to fill in and must leave them as they
  // are.
  AppOptions given{.dataDir = "/d", .assetsDir = "/a"};
  platform_linux::ResolveDefaults(given);
  EXPECT_EQ(given.dataDir, "/d");
  EXPECT_EQ(given.assetsDir, "/a");

  // Here both folders start out empty, which is the parser's sign that the user gave none.
  AppOptions defaults;
  platform_linux::ResolveDefaults(defaults);
  EXPECT_NE(defaults.dataDir, "");
  // The test binary sits in the build folder, as the program does.
  EXPECT_EQ(defaults.assetsDir, platform_linux::ExecutableDir() + "/assets");
  // The folder worked out at run time must match the one fixed at build time, spelling included,
  // because the two are compared as text.
  EXPECT_EQ(defaults.assetsDir, std::string(PW_ASSET_DIR));
}

}  // namespace
