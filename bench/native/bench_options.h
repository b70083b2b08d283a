// What the bench binary was told on its command line, and the figures it registers.
#pragma once

#include <string>

namespace bench {

struct BenchOptions {
  std::string assets;
};
const BenchOptions& Options();

void RegisterTimedFigures();
// Prints one `<name> value=<v> target=<bound>` line per exact count; false when one misses.
bool ReportCounts();
// Under callgrind: rounds of one frame of `kind` (grid or viewer) and one of its raw GL floor,
// each dumped apart; the exit status of the program.
int FrameInstructions(const std::string& kind, int rounds);

}  // namespace bench
