// The favorites store over the preference store: the stored text read back, and every change
// written in the stored format and flushed.
#include <gtest/gtest.h>

#include <optional>

#include "favorites/favorite_ids.h"
#include "favorites/favorite_manager.h"
#include "platform/test/test_services.h"

namespace {

// Counts up from the first id, so Range(100, 17) gives 100 to 116. A count of 0 gives an empty
// list.
std::vector<int> Range(int from, int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(from + i);
  return ids;
}
// The same ids as stored text, joined by the favorites code itself: Ids(0, 3) is "0,1,2".
std::string Ids(int from, int count) { return favorites::JoinFavoriteIds(Range(from, count)); }

// The scene callback sets store, so the pointer is null until SetUp has loaded the scene. The
// scene's object holds the component, not the fixture.
struct FavoriteStore : ::testing::Test {
  testing_services::TestEngine te{PW_ASSET_DIR};
  favorites::FavoriteManager* store = nullptr;

  void SetUp() override {
    te.engine.RegisterScene("Store", [this](engine::Scene& s) {
      store = &s.CreateObject("FavoriteManager").AddComponent<favorites::FavoriteManager>();
    });
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
    // store.
    ASSERT_TRUE(te.engine.LoadSceneNow("Store"));
  }
  // Writes the preference map directly, past the store, so the count of saves does not move.
  void Stored(const std::string& text) { te.prefs.values["favorited_ids"] = text; }
  // A missing key gives nullopt and so stays distinct from a stored empty text. A value of another
  // type makes std::get throw.
  std::optional<std::string> Text() {
    auto it = te.prefs.values.find("favorited_ids");
    if (it == te.prefs.values.end()) return std::nullopt;
    return std::get<std::string>(it->second);
  }
};

struct ReadCase {
  const char* what;
  std::optional<std::string> stored;
  std::vector<int> ids;
  bool full;
};

TEST_F(FavoriteStore, ReadsTheStoredText) {
  // A piece counts only if it is all digits and fits an int: a sign, a space, a point or a letter
  // drops the whole piece, and 2147483647 is kept where 2147483648 is not. Full begins at 16 ids
  // and still holds at 17.
  const ReadCase cases[] = {
      {"no stored value", std::nullopt, {}, false},
      {"empty text", "", {}, false},
      {"one comma", ",", {}, false},
      {"commas around", ",5,", {5}, false},
      {"two commas between", "12,,7", {12, 7}, false},
      {"duplicates kept", "3,7,3", {3, 7, 3}, false},
      {"id 0", "0", {0}, false},
      {"order of adding", "5,120,0", {5, 120, 0}, false},
      {"15 ids", Ids(0, 15), Range(0, 15), false},
      {"16 ids", Ids(0, 16), Range(0, 16), true},
      {"17 ids, all returned", Ids(100, 17), Range(100, 17), true},
      {"other pieces skipped", "5,abc,-3,+4, 6,7 ,1.5,0x10,8", {5, 8}, false},
      {"too large for an id", "2147483648,99999999999999999999,2147483647", {2147483647}, false},
      {"leading zeros read", "007,00", {7, 0}, false},
      {"past the catalog end kept", "2021,50000", {2021, 50000}, false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One store serves all the cases, so the key goes first: the case without a stored value must
    // not meet the text of the case before it.
    te.prefs.values.erase("favorited_ids");
    if (c.stored) Stored(*c.stored);
    EXPECT_EQ(store->FavoritedSkinIds(), c.ids);
    EXPECT_EQ(store->FullCapacity(), c.full);
    for (int id : c.ids) EXPECT_TRUE(store->SkinIdIsInFavorite(id)) << id;
    EXPECT_FALSE(store->SkinIdIsInFavorite(-3)) << "in no case";
    EXPECT_EQ(te.prefs.saves, 0) << "reading writes nothing";
  }
}

struct Step {
  enum { ADD, REMOVE } op;
  int id;
  std::string after;  // stored text after the step
  // Whether the step adds one to the count of saves. A removal that finds nothing must not.
  bool flushed;
};

TEST_F(FavoriteStore, ChangesAreStoredInOrderAndFlushed) {
  // A removal takes the first match only, so "3,8,3" without 3 is "8,3". A change writes the list
  // as it was read, which is why removing 5 from "5,x,7" also drops the x.
  const std::vector<std::pair<std::string, std::vector<Step>>> runs = {
      {"",
       {{Step::ADD, 5, "5", true},
        {Step::ADD, 9, "5,9", true},
        {Step::REMOVE, 5, "9", true},
        {Step::REMOVE, 9, "", true},
        {Step::REMOVE, 9, "", false},
        {Step::ADD, 0, "0", true},
        {Step::ADD, 120, "0,120", true}}},
      {"3,8,3", {{Step::REMOVE, 3, "8,3", true}, {Step::REMOVE, 4, "8,3", false}}},
      {"5,x,7", {{Step::REMOVE, 5, "7", true}}},
      {Ids(0, 16), {{Step::ADD, 99, Ids(0, 16) + ",99", true}}},  // no checks of its own
  };
  for (const auto& [start, steps] : runs) {
    SCOPED_TRACE("starting from \"" + start + "\"");
    Stored(start);
    for (const Step& s : steps) {
      int saves = te.prefs.saves;
      if (s.op == Step::ADD)
        store->AddSkinId(s.id);
      else
        store->RemoveSkinId(s.id);
      // An empty optional never equals a string, so this also checks that the key exists: removing
      // the last id leaves an empty text, not a missing key.
      EXPECT_EQ(Text(), s.after) << (s.op == Step::ADD ? "add " : "remove ") << s.id;
      EXPECT_EQ(te.prefs.saves, saves + (s.flushed ? 1 : 0));
    }
  }
}

TEST_F(FavoriteStore, ARemovalOfAnAbsentIdLeavesAMissingKeyMissing) {
  store->RemoveSkinId(3);
  EXPECT_EQ(Text(), std::nullopt);
  EXPECT_EQ(te.prefs.saves, 0);
}

TEST_F(FavoriteStore, TheReadListIsACopy) {
  Stored("4,6");
  std::vector<int> ids = store->FavoritedSkinIds();
  ids.push_back(8);
  EXPECT_EQ(store->FavoritedSkinIds(), (std::vector<int>{4, 6}));
  Stored("6");  // written by someone else: seen at the next read
  EXPECT_FALSE(store->SkinIdIsInFavorite(4));
}

TEST_F(FavoriteStore, AValueOfTheWrongTypeReadsAsEmpty) {
  te.prefs.values["favorited_ids"] = 5;
  EXPECT_TRUE(store->FavoritedSkinIds().empty());
  // The number 5 reads as no list at all, so the add replaces it and the text is "5", not "5,5".
  store->AddSkinId(5);
  EXPECT_EQ(Text(), "5");
}

// A run that could not read the stored list (another program held the file) meets it again:
// what it added and removed is applied to the list as it now stands.
TEST(MergeFavoriteIds, AppliesThisRunsAdditionsAndRemovalsToTheStoredList) {
  struct Case {
    const char* what;
    // The step from base to ours is what this run changed, and it is replayed on theirs. From
    // "1,2" to "1" is the removal of 2, which turns "1,2,3" into "1,3". An added id that theirs
    // already holds is not added twice, and the capacity sets no limit here.
    std::string base, ours, theirs, merged;
  } const cases[] = {
      {"added while the list was unread", "", "5", "1,2", "1,2,5"},
      {"added in both runs", "", "2,7", "1,2", "1,2,7"},
      {"added to a missing list", "", "4", "", "4"},
      {"removed here, kept there", "1,2", "1", "1,2,3", "1,3"},
      {"removed in both runs", "1,2", "1", "1", "1"},
      {"one of a repeat removed", "3,3", "3", "3,3,4", "3,4"},
      {"added and removed again", "", "", "9", "9"},
      {"no change keeps their text", "3,3", "3,3", "007,x,8", "007,x,8"},
      {"read past the capacity", "", "16", Ids(0, 16), Ids(0, 17)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(favorites::MergeFavoriteIds(c.base, c.ours, c.theirs), c.merged) << c.what;
}

}  // namespace
