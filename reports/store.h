// Where reports are kept: one schema behind two databases (SQLite by default, PostgreSQL for
// several instances). Writes come in batches that commit as one transaction, so one sync serves
// every report of the batch; reads serve the moderation pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace reports {

struct NewReport {
  std::int64_t receivedAtMs = 0;
  int skinId = 0;
  std::string reason;
  std::string clientHash;
};

struct StoredReport {
  std::int64_t id = 0;
  std::int64_t receivedAtMs = 0;
  int skinId = 0;
  std::string reason;
};

struct OpenSkin {
  int skinId = 0;
  std::int64_t openReports = 0;
  std::int64_t lastReceivedAtMs = 0;
  std::int64_t lastId = 0;  // the newest open report: "mark reviewed" covers it and older ones
};

// A database call that failed; what() names the database and its message.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  virtual ~Store() = default;
  // Adds every report in one committed transaction, or none of them (and throws).
  virtual void Insert(const std::vector<NewReport>& batch) = 0;
  // Skins with open reports, the most reported first.
  virtual std::vector<OpenSkin> OpenSkins(int limit) = 0;
  // A skin's open reports, the newest first.
  virtual std::vector<StoredReport> OpenReportsOf(int skinId, int limit) = 0;
  // Closes the skin's open reports up to report `lastId`; answers how many it closed.
  virtual std::int64_t MarkReviewed(int skinId, std::int64_t lastId, std::int64_t atMs) = 0;
  // Every report, the oldest first.
  virtual void ForEachReport(const std::function<void(const StoredReport&)>& visit) = 0;
  virtual bool Healthy() = 0;
};

// Opens (creating and migrating as needed) the database that `url` names: empty for the SQLite
// file under `dataDir`, or a postgresql:// address.
std::unique_ptr<Store> OpenStore(const std::string& url, const std::string& dataDir);

std::unique_ptr<Store> OpenSqliteStore(const std::string& path);
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);

}  // namespace reports
