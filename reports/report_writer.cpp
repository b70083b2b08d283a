#include "reports/report_writer.h"

#include <algorithm>
#include <iterator>

namespace reports {
namespace {
// A transaction this large still commits in a few milliseconds, and the waiting requests behind
// it need not wait for one unbounded batch.
constexpr std::size_t MAX_BATCH = 1000;
}  // namespace

ReportWriter::ReportWriter(Store& store) : store_(store), thread_([this] { Run(); }) {}

ReportWriter::~ReportWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void ReportWriter::Write(NewReport report) {
  std::future<void> committed;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) throw StoreError("the service is stopping");
    queue_.push_back({std::move(report), {}});
    committed = queue_.back().committed.get_future();
  }
  wake_.notify_one();
  committed.get();
}

void ReportWriter::Run() {
  std::vector<Pending> batch;
  std::vector<NewReport> rows;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, with nothing left to write
      std::size_t take = std::min(queue_.size(), MAX_BATCH);
      batch.assign(std::make_move_iterator(queue_.begin()),
                   std::make_move_iterator(queue_.begin() + take));
      queue_.erase(queue_.begin(), queue_.begin() + take);
    }
    rows.clear();
    for (Pending& p : batch) rows.push_back(p.report);
    try {
      store_.Insert(rows);
      for (Pending& p : batch) p.committed.set_value();
    } catch (...) {
      for (Pending& p : batch) p.committed.set_exception(std::current_exception());
    }
    batch.clear();
  }
}

}  // namespace reports
