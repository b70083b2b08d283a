// Commits reports in groups: every request thread hands its report over and waits, and one
// thread writes all the reports waiting at that moment in one transaction. Under load one sync
// then serves many answers instead of each answer waiting its turn for its own sync.
#pragma once

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "reports/store.h"

namespace reports {

class ReportWriter {
 public:
  explicit ReportWriter(Store& store);
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Returns once the report is committed; throws StoreError when its transaction failed.
  void Write(NewReport report);

 private:
  struct Pending {
    NewReport report;
    std::promise<void> committed;
  };
  void Run();

  Store& store_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Pending> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace reports
