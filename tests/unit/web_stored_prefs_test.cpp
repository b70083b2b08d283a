// The web's preference store over a key-value storage: values kept apart by type as JSON under
// "pebblewick." keys, read at start-up, written only on Save(), failed writes retried, and stored
// texts that are neither a number nor a text skipped with a log line.
#include "platform/web/core/stored_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using Value = engine::PreferenceStore::Value;

// An in-memory storage whose contents and failures the tests set directly: they fill items before
// opening a store and read it afterwards, without going through the code under test.
class MapStorage : public web::KeyValueStorage {
 public:
  bool Available() override { return available; }
  std::vector<std::pair<std::string, std::string>> Items() override {
    return {items.begin(), items.end()};
  }
  bool Set(const std::string& key, const std::string& value) override {
    // A refused write leaves items as it was, so a later successful retry can be told from the
    // failed one.
    if (full) return false;
    items[key] = value;
    return true;
  }
  std::map<std::string, std::string> items;
  bool available = true;
  bool full = false;
};

TEST(WebStoredValue, EncodesAndDecodesBothTypes) {
  // The JSON form carries the type: the number 0 is stored bare, while the text "1" keeps its
  // quotes and so cannot come back as the number 1.
  struct Case {
    Value value;
    const char* stored;
  } cases[] = {{0, "0"},
               {-7, "-7"},
               {2147483647, "2147483647"},
               {std::string("1"), "\"1\""},
               {std::string("a\"b\\é"), "\"a\\\"b\\\\é\""}};
  for (const Case& c : cases) {
    EXPECT_EQ(web::EncodeStoredValue(c.value), c.stored);
    EXPECT_EQ(web::DecodeStoredValue(c.stored), c.value) << c.stored;
  }
}

TEST(WebStoredValue, AnythingElseIsNoValue) {
  // 2147483648 and -2147483649 lie one step outside the 32-bit range and 18446744073709551616 is 2
  // to the 64th, too large even for a 64-bit parse. JSON allows no leading zero as in "01", and
  // nothing may follow the value as in "1 2".
  for (const char* stored : {"", "1.5", "true", "null", "[1]", "{}", "2147483648", "-2147483649",
                             "18446744073709551616", "01", "\"open", "1 2"})
    EXPECT_EQ(web::DecodeStoredValue(stored), std::nullopt) << stored;
}

TEST(WebStoredPrefs, ReadsItsOwnKeysAndSkipsBrokenValues) {
  MapStorage storage;
  storage.items = {{"pebblewick.sound_is_on", "0"},
                   {"pebblewick.favorited_ids", "\"3,4\""},
                   {"pebblewick.broken", "{"},
                   {"other.app", "1"}};
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  EXPECT_EQ(prefs.All(), (std::map<std::string, Value>{{"sound_is_on", 0},
                                                       {"favorited_ids", std::string("3,4")}}));
  // The single line belongs to the broken value; the key without the prefix is passed over
  // silently, although its value would decode.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("pebblewick.broken"));
}

TEST(WebStoredPrefs, AValueOfTheOtherTypeReadsAsTheDefaultAndIsLoggedOnce) {
  MapStorage storage;
  storage.items = {{"pebblewick.play_count", "\"3\""}};
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  EXPECT_EQ(prefs.GetInt("play_count", 9), 9);
  EXPECT_EQ(prefs.GetInt("play_count", 9), 9);
  // The mismatch does not discard the stored text: asking for the right type still finds it, and
  // adds no log line.
  EXPECT_EQ(prefs.GetString("play_count", ""), "3");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(WebStoredPrefs, ChangesReachTheStorageOnSaveOnly) {
  MapStorage storage;
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  prefs.SetInt("sound_is_on", 0);
  prefs.SetString("favorited_ids", "5");
  EXPECT_EQ(prefs.GetInt("sound_is_on", 1), 0);
  // The store's own reads see a change at once, while the storage has nothing until Save().
  EXPECT_TRUE(storage.items.empty());
  prefs.Save();
  EXPECT_EQ(storage.items,
            (std::map<std::string, std::string>{{"pebblewick.favorited_ids", "\"5\""},
                                                {"pebblewick.sound_is_on", "0"}}));
  // A second store over the same storage acts as the next start: it can know the values only from
  // the stored JSON.
  web::StoredPrefs reopened(storage, log);
  EXPECT_EQ(reopened.GetInt("sound_is_on", 1), 0);
  EXPECT_EQ(reopened.GetString("favorited_ids", ""), "5");
}

TEST(WebStoredPrefs, AFailedSaveIsLoggedOnceAndRetried) {
  MapStorage storage;
  // Full but still available, so opening the store logs nothing and the refusal first shows at
  // Save().
  storage.full = true;
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  prefs.SetInt("play_count", 1);
  prefs.Save();
  prefs.Save();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("refused"));
  storage.full = false;
  // Nothing was set since the failed saves, so this writes only if the change was kept as pending.
  prefs.Save();
  EXPECT_EQ(storage.items["pebblewick.play_count"], "1");
}

TEST(WebStoredPrefs, WithoutStorageItWorksInMemoryAndSaysSo) {
  MapStorage storage;
  storage.available = false;
  engine::Log log;
  web::StoredPrefs prefs(storage, log);
  prefs.SetInt("sound_is_on", 0);
  EXPECT_EQ(prefs.GetInt("sound_is_on", 1), 0);
  // Save() was not called, so the user of the log learns of the missing storage before any write
  // is tried.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr("turned off"));
}

}  // namespace
