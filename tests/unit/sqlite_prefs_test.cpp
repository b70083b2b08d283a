/*
 * Checks a preference store kept in an SQLite file by opening it over a path in a temp folder,
 * damaging, locking or blocking that path from outside, and opening it again to see what was kept.
 * The stores that a test opens share one log, so its line counts add up over all of them. Damage
 * leads to the file being moved aside and a new one begun, while a lock or an obstacle leaves the
 * file in place and the changes in memory. Saves that fail are tried again later, at the latest
 * when the store is destroyed, so the scopes in which stores and locks live are part of what is
 * tested.
 */
#include "platform/linux/sqlite_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/unit/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform_linux::SqlitePrefs;
using testing::HasSubstr;
using testing::Not;
using Value = engine::PreferenceStore::Value;

// Replaces whatever the file held. The stream is a temporary, so it is closed, and the bytes
// written out, by the end of the statement.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // SQLite allocates the message, which is why it is freed below; it stays null on success, when
  // the streamed part is not evaluated.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  // Closing ends this connection's hold on the file, so a store opened next meets no lock from
  // here.
  sqlite3_close(db);
}

class SqlitePrefsTest : public testing::Test {
 protected:
  // Uses the path as it is at the time of the call, so a test may change it first. In a line such
  // as Open()->All() the store is a temporary, destroyed at the end of that statement.
  std::unique_ptr<SqlitePrefs> Open() { return std::make_unique<SqlitePrefs>(path, log); }

  // The files that a move aside made, oldest name first.
  std::vector<std::string> BrokenFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename();
      // Searching backwards from position 0 can match at the start alone, so this is a test for
      // the prefix.
      if (name.rfind("prefs.sqlite3.broken-", 0) == 0) found.push_back(entry.path());
    }
    // A directory iterator gives its entries in no set order.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The order of these members matters, since each of the next two is built from the one before.
  // The log belongs to the fixture and so outlives the stores that the tests hold as locals, which
  // may still write to it as they are destroyed.
  TempFolder temp;
  std::string dir = temp.Path();
  std::string path = dir + "/prefs.sqlite3";
  engine::Log log;
};

TEST_F(SqlitePrefsTest, ChangesAreReadAtOnceButReachTheFileOnlyOnSave) {
  {
    // This store goes away without any Save, and its changes go with it. The write at exit in
    // later tests follows a Save that was asked for and failed.
    auto prefs = Open();
    prefs->SetInt("sound", 0);
    prefs->SetString("favorites", "3,17");
    EXPECT_EQ(prefs->GetInt("sound", 1), 0);
    EXPECT_EQ(prefs->GetString("favorites", ""), "3,17");
    EXPECT_TRUE(prefs->HasKey("sound"));
  }
  {
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("sound")) << "written without a Save";
    EXPECT_EQ(prefs->GetInt("sound", 1), 1);
    prefs->SetInt("sound", 0);
    prefs->SetString("favorites", "3,17");
    prefs->Save();
  }
  auto prefs = Open();
  EXPECT_EQ(prefs->All(), (std::map<std::string, Value>{{"sound", 0}, {"favorites", "3,17"}}));
  // Checked while the store is still open, because SQLite normally deletes the -wal file when the
  // last connection closes.
  EXPECT_FALSE(fs::exists(path + "-wal")) << "the file must not be in WAL mode";
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

TEST_F(SqlitePrefsTest, OneSaveIsOneTransaction) {
  // Opening already creates the table, without which the trigger below could not be made.
  auto prefs = Open();
  prefs->SetInt("a", 1);
  prefs->SetInt("b", 2);
  prefs->SetInt("c", 3);
  // Make the last of the three writes fail, after the first two have gone in.
  RunSql(path,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'c'"
         " BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
  // RAISE(ABORT) undoes the failing statement but leaves the transaction open with the earlier
  // writes in it. Keys a and b are gone from the file only if the store rolls the whole
  // transaction back.
  prefs->Save();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_THAT(log.Lines()[0], HasSubstr(path));
  EXPECT_THAT(log.Lines()[0], HasSubstr("refused by test"));
  EXPECT_TRUE(SqlitePrefs(path, log).All().empty()) << "a failed save left part of its changes";

  RunSql(path, "DROP TRIGGER refuse");
  // Nothing is set again before this Save, so the three values can come only from the changes kept
  // after the failure.
  prefs->Save();
  EXPECT_EQ(SqlitePrefs(path, log).All(),
            (std::map<std::string, Value>{{"a", 1}, {"b", 2}, {"c", 3}}))
      << "the failed save's changes were not kept for the next one";
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SqlitePrefsTest, ReadingTheOtherTypeGivesTheDefaultAndOneLine) {
  {
    auto prefs = Open();
    prefs->SetInt("sound", 1);
    prefs->SetString("favorites", "3,17");
    prefs->Save();
  }
  auto prefs = Open();
  // Two rounds of two wrong reads make four, but two lines are expected: one for each key, in the
  // order of the first reads.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(prefs->GetString("sound", "fallback"), "fallback");
    EXPECT_EQ(prefs->GetInt("favorites", 7), 7);
  }
  ASSERT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("\"sound\""));
  EXPECT_THAT(log.Lines()[0], HasSubstr("integer"));
  EXPECT_THAT(log.Lines()[1], HasSubstr("\"favorites\""));
  EXPECT_THAT(log.Lines()[1], HasSubstr("string"));
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, HasSubstr(path));
  EXPECT_EQ(prefs->GetInt("sound", 0), 1) << "the stored value itself is kept";
}

TEST_F(SqlitePrefsTest, AwkwardKeysAndValuesRoundTrip) {
  // Strings with a nul inside are given their length, 10 and 3, because the constructor without
  // one would stop at the nul. The two number-like texts would come back changed if they were ever
  // turned into numbers: "0123" would lose its zero.
  const std::map<std::string, Value> values = {
      {"it's", "\"double\" and 'single' quotes"},
      {"'); DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
      {"ключ", "значение"},
      {"名前", "🎮 skin ✓"},
      {"", "an empty key"},
      {"empty value", ""},
      {"digits stay text", "0123"},
      {"decimal stays text", "1.50"},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"lowest", INT_MIN},
      {"highest", INT_MAX},
      {"changes type", "now a string"},
  };
  {
    auto prefs = Open();
    // Saved as an integer first, so that the loop below has to replace a row of one type with a
    // value of the other.
    prefs->SetInt("changes type", 5);
    prefs->Save();
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) {
        prefs->SetInt(key, *number);
      } else {
        prefs->SetString(key, std::get<std::string>(value));
      }
    }
    prefs->Save();
  }
  EXPECT_EQ(Open()->All(), values);
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

// Each writes something at the path that is not a preference file this program can use.
struct UnusableFile {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get the path
  // as an argument.
  void (*make)(const std::string& path);
};

const UnusableFile UNUSABLE_FILES[] = {
    {"random bytes",
     [](const std::string& path) {
       // The fixed seed gives the same bytes on every run, so a failure can be repeated.
       std::mt19937 bytes(7);
       std::string garbage(4096, '\0');
       for (char& c : garbage) c = static_cast<char>(bytes());
       WriteBytes(path, garbage);
     }},
    {"a database with other columns",
     [](const std::string& path) { RunSql(path, "CREATE TABLE prefs (name, data)"); }},
    {"a database whose keys are not unique",
     [](const std::string& path) { RunSql(path, "CREATE TABLE prefs (key TEXT, value)"); }},
    {"a truncated database",
     [](const std::string& path) {
       // Each value is 40 random bytes in hex, 80 characters, so 2000 rows hold 160000 characters
       // and fill many pages. Cutting the file in half then loses whole pages, while the header at
       // the front stays good.
       RunSql(path,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
              " INSERT INTO prefs SELECT 'key' || i, hex(randomblob(40)) FROM n");
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"a database whose index disagrees with its rows",
     [](const std::string& path) {
       RunSql(path,
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
              "CREATE INDEX by_value ON prefs (value);"
              "INSERT INTO prefs VALUES ('a', 1), ('b', 2)");
       // Changes the index's definition without rebuilding it: its entries still hold the values 1
       // and 2, while the schema now says that they are the keys 'a' and 'b'. Each part is well
       // formed by itself; the damage shows when the index is compared with the rows.
       RunSql(path,
              "PRAGMA writable_schema = ON;"
              "UPDATE sqlite_schema SET sql = 'CREATE INDEX by_value ON prefs (key)'"
              " WHERE name = 'by_value'");
     }},
};

TEST_F(SqlitePrefsTest, UnusableFileIsMovedAsideAndTheStoreStartsOver) {
  for (const UnusableFile& file : UNUSABLE_FILES) {
    SCOPED_TRACE(file.what);
    // Every case starts with an empty folder and a new log, so the counts of one below belong to
    // this case alone.
    temp.Empty();
    log = engine::Log();
    file.make(path);
    const std::string original = ReadFileBytes(path);
    {
      auto prefs = Open();
      EXPECT_EQ(prefs->GetInt("sound", 1), 1);
      EXPECT_TRUE(prefs->All().empty());
      prefs->SetInt("sound", 0);
      prefs->Save();
    }
    const std::vector<std::string> broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadFileBytes(broken[0]), original) << "the moved file must be kept as it was";
    ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
    // The space after the path matters: the new name begins with the same path, so without it the
    // name of the moved file would satisfy this check as well.
    EXPECT_THAT(log.Lines()[0], HasSubstr(path + " "));
    EXPECT_THAT(log.Lines()[0], HasSubstr(broken[0]));
    EXPECT_THAT(log.Lines()[0], Not(HasSubstr("\n"))) << "a damage message is one line";

    EXPECT_EQ(Open()->GetInt("sound", 1), 0) << "the fresh file does not save";
    EXPECT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  }
}

TEST_F(SqlitePrefsTest, ASecondMoveAsideKeepsTheFirst) {
  WriteBytes(path, "not a database, first");
  // The store is destroyed within this statement, so the next write goes to a closed file and
  // ruins the fresh database that this start made.
  Open();
  WriteBytes(path, "not a database, second");
  Open();
  const std::vector<std::string> broken = BrokenFiles();
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_NE(ReadFileBytes(broken[0]), ReadFileBytes(broken[1]));
}

TEST_F(SqlitePrefsTest, FileLockedByAnotherProgramIsNotMovedAside) {
  RunSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // An exclusive transaction takes its lock at once, not at the first write, and keeps other
  // connections from reading as well as writing.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    auto prefs = Open();
    EXPECT_FALSE(prefs->IsPersistent());
    // No Save follows, so the store has nothing to write at exit and the log stays at the one line
    // from the start.
    prefs->SetInt("sound", 0);
    EXPECT_EQ(prefs->GetInt("sound", 1), 0);
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(BrokenFiles().empty());
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr(path));
}

TEST_F(SqlitePrefsTest, UnwritableFolderKeepsPreferencesInMemory) {
  // A path beneath a plain file cannot be created by anyone, root included.
  WriteBytes(dir + "/not-a-folder", "");
  path = dir + "/not-a-folder/prefs.sqlite3";
  auto prefs = Open();
  EXPECT_FALSE(prefs->IsPersistent());
  prefs->SetString("favorites", "3");
  prefs->Save();
  prefs->Save();
  EXPECT_EQ(prefs->GetString("favorites", ""), "3");
  // Neither Save adds a line to the one from opening. The count is taken while the store still
  // lives, since a store may log what it lost when it is destroyed.
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr(path));
}

// SQLite opens a file whose header's write version is above 2 read-only: no save could succeed.
TEST_F(SqlitePrefsTest, AHeaderThatMakesTheFileReadOnlyIsDamage) {
  {
    auto prefs = Open();
    prefs->SetInt("sound", 0);
    prefs->Save();
  }
  std::string bytes = ReadFileBytes(path);
  // Offset 18 holds the write version, and 3 is the lowest value that is too high. The rest of the
  // file stays a good database.
  bytes[18] = 3;
  WriteBytes(path, bytes);
  {
    auto prefs = Open();
    // In contrast to a lock or a missing permission, this does not keep the store in memory: it
    // starts a new file and can save at once.
    EXPECT_TRUE(prefs->IsPersistent());
    prefs->SetInt("sound", 1);
    prefs->Save();
  }
  ASSERT_EQ(BrokenFiles().size(), 1u);
  EXPECT_EQ(ReadFileBytes(BrokenFiles()[0]), bytes);
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("read-only"));
  // The default of 7 differs from both the old 0 and the new 1, so a 1 here must have been read
  // from the file.
  EXPECT_EQ(Open()->GetInt("sound", 7), 1) << "the fresh file saves";
}

// Each keeps a good file from being used for now, through no fault of the file.
struct Obstacle {
  const char* what;
  void (*place)(const std::string& path);
  // Has to undo what place did, because the file is read and opened again afterwards.
  void (*remove)(const std::string& path);
  bool valuesRead;  // the file can still be read
};

class SqlitePrefsObstacleTest : public SqlitePrefsTest {
 protected:
  // The file survives the session untouched, nothing is moved aside, the log says so once at
  // start and names the change it could not keep at exit, and once the obstacle is gone the
  // stored value is still there.
  void ExpectLeftAsItIs(const Obstacle& obstacle) {
    SCOPED_TRACE(obstacle.what);
    {
      auto prefs = Open();
      // The stored 0 differs from the default 1 used in the reads below, which tells a value that
      // was read from one that was not.
      prefs->SetInt("sound", 0);
      prefs->Save();
    }
    const std::string original = ReadFileBytes(path);
    obstacle.place(path);
    {
      auto prefs = Open();
      EXPECT_FALSE(prefs->IsPersistent());
      EXPECT_EQ(prefs->GetInt("sound", 1), obstacle.valuesRead ? 0 : 1);
      // The value 2 is neither the stored 0 nor the default 1, so the read below must come from
      // memory.
      prefs->SetInt("sound", 2);
      prefs->Save();
      prefs->Save();
      EXPECT_EQ(prefs->GetInt("sound", 1), 2) << "changes live on in memory";
    }
    // Runs after the store is gone, so the attempt at exit meets the obstacle too and logs the
    // lost change. It comes before the bytes are compared because a file without read permission
    // could not be read.
    obstacle.remove(path);
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_EQ(ReadFileBytes(path), original);
    // One line from the start and one from the exit; the two Saves in between add none.
    ASSERT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
    EXPECT_THAT(log.Lines()[0], HasSubstr(path));
    EXPECT_THAT(log.Lines()[0], HasSubstr("left as it is"));
    EXPECT_THAT(log.Lines()[1], HasSubstr("these changes are lost: sound=2"));
    EXPECT_EQ(Open()->GetInt("sound", 1), 0);
  }
};

TEST_F(SqlitePrefsObstacleTest, AFolderWhereTheJournalGoes) {
  // With a folder under that name SQLite cannot create the rollback journal it needs for a write.
  // The last argument is false: the stored value is not read either, so the read gives its
  // default.
  ExpectLeftAsItIs({"a folder where the journal goes",
                    [](const std::string& p) { fs::create_directory(p + "-journal"); },
                    [](const std::string& p) { fs::remove(p + "-journal"); }, false});
}

TEST_F(SqlitePrefsObstacleTest, AFifoAtThePath) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // A plain open of a FIFO for reading blocks until something opens it for writing, and here
  // nothing does, so a store that did so would hang the test.
  auto prefs = Open();  // must not wait for a writer
  EXPECT_FALSE(prefs->IsPersistent());
  EXPECT_TRUE(fs::is_fifo(path));
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("not a regular file"));
}

// SQLite would follow the link and write into the file it names (here a good database of its
// own), as the atomic writer never does.
TEST_F(SqlitePrefsObstacleTest, ALinkAtThePath) {
  // Beside the link, but the name lacks the prefix that BrokenFiles looks for, so it is not
  // counted as a moved file.
  const std::string target = path + ".elsewhere";
  {
    auto prefs = Open();
    prefs->SetInt("sound", 0);
    prefs->Save();
  }
  fs::rename(path, target);
  const std::string original = ReadFileBytes(target);
  fs::create_symlink(target, path);
  {
    auto prefs = Open();
    EXPECT_FALSE(prefs->IsPersistent());
    EXPECT_EQ(prefs->GetInt("sound", 1), 1) << "nothing is read through the link";
    prefs->SetInt("sound", 2);
    prefs->Save();
  }
  EXPECT_TRUE(fs::is_symlink(path)) << "the link is left as it is";
  EXPECT_EQ(ReadFileBytes(target), original) << "nothing is written through it";
  // SQLite puts the journal next to the file it really opens, so one here would show that the link
  // had been followed.
  EXPECT_FALSE(fs::exists(target + "-journal"));
  EXPECT_TRUE(BrokenFiles().empty());
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_THAT(log.Lines()[0], HasSubstr("symbolic link"));
  EXPECT_THAT(log.Lines()[0], HasSubstr(path));
}

TEST_F(SqlitePrefsObstacleTest, PermissionBits) {
  if (geteuid() == 0)
    GTEST_SKIP() << "running as root, where permission bits stop no read or write";
  ExpectLeftAsItIs({"no read permission", [](const std::string& p) { chmod(p.c_str(), 0); },
                    [](const std::string& p) { chmod(p.c_str(), 0600); }, false});
  // The helper makes its own file and expects exactly two lines in the log, so both are cleared
  // before it runs again.
  fs::remove(path);
  log = engine::Log();
  // Mode 0400 lets the owner read but not write, so the stored 0 is still read, hence true, though
  // the store is not persistent.
  ExpectLeftAsItIs({"a read-only mode", [](const std::string& p) { chmod(p.c_str(), 0400); },
                    [](const std::string& p) { chmod(p.c_str(), 0600); }, true});
}

// Writes beyond a size limit fail as on a full disk (EFBIG instead of ENOSPC: both are write
// errors to SQLite). Only this process is limited, and only while the limit lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of this signal ends the process. Ignored, it lets the write return an
    // error that SQLite can report, so this comes before the limit is lowered.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise the
    // soft one again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal gets its default action back, so no write in between
    // can end the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit saved_{};
};

TEST_F(SqlitePrefsTest, AFreshFolderThatCannotTakeWritesGainsNoBrokenFiles) {
  for (int start = 0; start < 3; ++start) {
    // With a limit of 0 a file can be created but no byte written to it. Declared before the
    // store, the limit is lifted after the store is destroyed, so the exit is covered as well.
    // Three starts give one line each.
    FileSizeLimit full(0);
    auto prefs = Open();
    EXPECT_FALSE(prefs->IsPersistent());
  }
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_EQ(log.Lines().size(), 3u) << testing::PrintToString(log.Lines());
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, HasSubstr(path));
  EXPECT_TRUE(Open()->IsPersistent()) << "once writes succeed the file is used";
}

// Another program holds the write lock for longer than the store waits.
class OtherWriter {
 public:
  explicit OtherWriter(const std::string& path) {
    // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~OtherWriter() {
    // Ends the transaction and with it the lock, so a test sets how long the file is locked by the
    // scope of this object.
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(SqlitePrefsTest, AFailedSaveIsRetriedAtTheNextSaveAndAtExit) {
  // Opened before anyone holds the lock, so the store is persistent and it is the saves that fail,
  // not the start.
  auto prefs = Open();
  prefs->SetInt("first", 1);
  {
    OtherWriter other(path);
    prefs->Save();
    prefs->Save();
  }
  ASSERT_EQ(log.Lines().size(), 1u) << "reported once: " << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[0], HasSubstr("locked"));
  prefs->Save();
  // A second store reads the file itself, where the first would answer from its memory.
  EXPECT_EQ(SqlitePrefs(path, log).GetInt("first", 0), 1) << "the next save wrote it";

  prefs->SetInt("second", 2);
  {
    OtherWriter other(path);
    // A second line is logged for this failure: the successful save in between ended the run of
    // failures that was reported once.
    prefs->Save();
  }
  // The lock is gone by now, so the destructor can write what the Save above could not.
  prefs.reset();  // quitting
  EXPECT_EQ(SqlitePrefs(path, log).GetInt("second", 0), 2) << "the exit wrote it";
  EXPECT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
}

// The file is locked by another program when the store starts, which meanwhile writes values of
// its own; once the lock is gone, a save reads the file and writes this run's changes on top.
TEST_F(SqlitePrefsTest, AFileLockedAtStartIsMergedWithAtTheFirstSaveAfterTheLock) {
  RunSql(path,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
         "INSERT INTO prefs VALUES ('favorited_ids', '1'), ('sound_is_on', 1), ('plays', 8)");
  auto other = std::make_unique<OtherWriter>(path);
  auto prefs = Open();
  ASSERT_FALSE(prefs->IsPersistent());
  prefs->SetString("favorited_ids", "5");
  prefs->SetInt("sound_is_on", -1);
  prefs->Save();
  EXPECT_FALSE(prefs->IsPersistent()) << "still locked";
  // The lock has to go first, or the update below would itself be refused.
  other.reset();
  RunSql(path,
         "UPDATE prefs SET value = '1,2' WHERE key = 'favorited_ids';"
         "UPDATE prefs SET value = 9 WHERE key = 'plays'");
  // This Save reads the file again and joins the two sides. The favorites are united, '1,2' from
  // the file and '5' from this run giving "1,2,5"; the sound setting takes this run's -1; plays,
  // not touched here, takes the file's new 9.
  prefs->Save();
  EXPECT_TRUE(prefs->IsPersistent());
  const std::map<std::string, Value> merged = {
      {"favorited_ids", "1,2,5"}, {"sound_is_on", -1}, {"plays", 9}};
  EXPECT_EQ(prefs->All(), merged) << "the merged state is what the app reads";
  EXPECT_EQ(Open()->All(), merged) << "and what the file holds";
  // The first line is from the start. The Save made under the lock adds none, and the second line
  // tells that the file is back in use.
  ASSERT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[1], HasSubstr("can be used again"));
}

TEST_F(SqlitePrefsTest, AFileLockedUntilExitIsTriedAtExitAndWhatIsLostIsOneLine) {
  RunSql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
  {
    // The lock is declared before the store, so the store is destroyed first and its last attempt
    // still finds the file locked.
    OtherWriter other(path);
    auto prefs = Open();
    prefs->SetString("favorited_ids", "3,4");
    prefs->SetInt("sound_is_on", -1);
    prefs->Save();
  }
  ASSERT_EQ(log.Lines().size(), 2u) << testing::PrintToString(log.Lines());
  EXPECT_THAT(log.Lines()[1], HasSubstr("before exit"));
  EXPECT_THAT(log.Lines()[1], HasSubstr("favorited_ids=\"3,4\", sound_is_on=-1"));
  EXPECT_TRUE(Open()->All().empty());

  // Held through a pointer this time, so that the lock can be released before the store is
  // destroyed and the attempt at exit succeeds.
  auto other = std::make_unique<OtherWriter>(path);
  auto prefs = Open();
  prefs->SetInt("sound_is_on", -1);
  prefs->Save();
  other.reset();
  prefs.reset();  // quitting after the lock is gone
  EXPECT_EQ(Open()->All(), (std::map<std::string, Value>{{"sound_is_on", -1}}));
}

// Two copies start on the same damaged file at once; each saves its own key. Before copies took
// turns, the later one could move aside the fresh file the first had just made, with the first
// one's setting in it.
TEST_F(SqlitePrefsTest, TwoCopiesStartingOnADamagedFileKeepBothSettings) {
  // How the two processes interleave differs from run to run, so one round could miss a clash that
  // several may bring out.
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    temp.Empty();
    WriteBytes(path, std::string(4096, 'x'));
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
      copies[copy] = fork();
      if (copies[copy] == 0) {
        // A read on a pipe ends when no process holds the write end any more. Each copy therefore
        // closes its own, or it would wait for itself.
        close(start[1]);
        char go;
        (void)!read(start[0], &go, 1);  // returns when the parent closes its end
        engine::Log own;
        SqlitePrefs prefs(path, own);
        prefs.SetInt("copy" + std::to_string(copy), 1);
        prefs.Save();
        // Leaves without running destructors or the rest of the tests in this forked copy. The
        // setting must thus have been written by Save itself, and the exit code tells the parent
        // whether the file was in use.
        _exit(prefs.IsPersistent() ? 0 : 1);
      }
    }
    close(start[0]);
    // This closes the last write end, which releases both copies together.
    close(start[1]);
    for (pid_t copy : copies) {
      int status = 0;
      waitpid(copy, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(Open()->All(), (std::map<std::string, Value>{{"copy0", 1}, {"copy1", 1}}));
    // One moved file means that one copy replaced the damaged file and the other took up the fresh
    // one instead of moving it aside as well.
    EXPECT_EQ(BrokenFiles().size(), 1u);
  }
}

}  // namespace
