// The drive command `idle [S]`: frames until no web request is in flight, so a script can wait
// for an answer (each such frame also gives the network up to 50 ms of real time).
#include "platform/headless/driver.h"

namespace headless {

namespace {

constexpr float DEFAULT_IDLE = 10;
constexpr float MAX_IDLE = 600;

}  // namespace

nlohmann::json Driver::Idle(const CommandLine& cmd) {
  float limit = DEFAULT_IDLE;
  if (!cmd.args.empty() && (!ParseFloat(cmd.args[0], limit) || limit < 0 || limit > MAX_IDLE))
    throw DriveError("idle needs at most S seconds of engine time from 0 to " +
                     std::to_string(static_cast<int>(MAX_IDLE)) + ", not " + Quoted(cmd.args[0]));
  engine::WebRequests& web = *GetEngine().GetServices().web;
  const double start = GetEngine().GetClock().frameClock;
  // The frame limit only matters once the clock is too coarse to move by a frame.
  const int frameLimit = static_cast<int>(limit / FRAME) + 60;
  for (int i = 0; i < frameLimit && web.Busy() && GetEngine().GetClock().frameClock - start < limit;
       ++i)
    Step(FRAME);
  nlohmann::json answer = Clock();
  answer["busy"] = web.Busy();
  return answer;
}

}  // namespace headless
