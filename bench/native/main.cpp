// The native benchmark suite: every timed figure beside its floor in alternating short rounds,
// gated on the median ratio, then the exact counts. Ends with one line per figure.
//
// usage: pw_bench ASSETS [ROUNDS]
//        pw_bench ASSETS --frame-instructions grid|viewer [ROUNDS]   (under callgrind)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/native/bench_options.h"

namespace bench {
namespace {

BenchOptions options;

struct Timed {
  const char* name;
  double bound;         // 0: the figure is only reported
  int roundsTimes = 1;  // a figure of a few microseconds takes more rounds to hold steady
};
constexpr Timed TIMED[] = {{"page_load_warm", 8, 3},
                           {"page_load_first_visit", 16},
                           {"page_decode_cold_vs_fast_decoder", 1.2, 3},
                           {"page_change_frame_vs_raw_gl", 1.5, 3},
                           {"page_change_decode_ahead_vs_fast_decoder", 0},
                           {"skin_load_64", 10, 3}};

// Keeps the mean time per iteration of each run; prints nothing.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.iterations > 0)
        seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
  }
  std::map<std::string, double> seconds;
};

double MeanSeconds(Collector& collector, const std::string& name) {
  collector.seconds.clear();
  // Registered names gain "/iterations:N/manual_time".
  benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "/iterations");
  for (auto& [runName, s] : collector.seconds)
    if (runName.rfind(name, 0) == 0) return s;
  std::fprintf(stderr, "pw_bench: no run of %s\n", name.c_str());
  std::exit(1);
}

double MedianRatio(Collector& collector, const std::string& name, int rounds) {
  std::vector<double> ratios;
  MeanSeconds(collector, name);  // a round to warm caches and make what the figure keeps
  for (int r = 0; r < rounds; ++r) {
    double floor = MeanSeconds(collector, name + "/floor");
    double measured = MeanSeconds(collector, name);
    ratios.push_back(measured / floor);
    if (std::getenv("PW_BENCH_VERBOSE"))
      std::fprintf(stderr, "%s: %.3g s beside %.3g s\n", name.c_str(), measured, floor);
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() / 2];
}

}  // namespace

const BenchOptions& Options() { return options; }

}  // namespace bench

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSETS [ROUNDS | --frame-instructions grid|viewer [ROUNDS]]\n",
                 argv[0]);
    return 2;
  }
  bench::options.assets = argv[1];
  if (argc > 3 && std::string(argv[2]) == "--frame-instructions")
    return bench::FrameInstructions(argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 3);
  int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  int fakeArgc = 1;
  benchmark::Initialize(&fakeArgc, argv);
  bench::RegisterTimedFigures();

  bench::Collector collector;
  bool ok = true;
  for (const bench::Timed& figure : bench::TIMED) {
    double ratio = bench::MedianRatio(collector, figure.name, rounds * figure.roundsTimes);
    if (figure.bound > 0) {
      std::printf("%s ratio=%.2f target=%g\n", figure.name, ratio, figure.bound);
      ok &= ratio <= figure.bound;
    } else {
      std::printf("%s ratio=%.2f target=none\n", figure.name, ratio);
    }
    std::fflush(stdout);
  }
  ok &= bench::ReportCounts();
  return ok ? 0 : 1;
}
