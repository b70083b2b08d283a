-- wrk script: each thread has one connection (run with -t N -c N) and posts reports whose reasons
-- name the thread and the report's number, so that responses, which come back in order on one
-- connection, can be matched to their reports. With a rate, each thread waits
-- its share of the interval before each report (wrk has no fixed-rate mode): wrk ... -- RATE
-- THREADS.
local threads = {}
local counter = 0

function setup(thread)
  counter = counter + 1
  thread:set("id", counter)
  table.insert(threads, thread)
end

function init(args)
  sent, answered, refused, skipped = 0, 0, "", 0
  rate = tonumber(args[1] or "0")
  gap = 0
  if rate > 0 then gap = 1000 * tonumber(args[2]) / rate end
end

function delay()
  if rate > 0 then return gap end
  return 0
end

function request()
  sent = sent + 1
  local body = string.format('{"action":"report_skin","skin_id":%d,"reason":"w%d-%d"}',
                             sent % 2021, id, sent)
  return wrk.format("POST", "/api/apps/pebble_wick/v1/skin_reports",
                    {["Content-Type"] = "application/json"}, body)
end

-- wrk asks the first thread for one request to check the script and never sends it: the first
-- response tells how many requests were made and not sent.
function response(status, headers, body)
  answered = answered + 1
  if answered == 1 then skipped = sent - 1 end
  if status ~= 201 then refused = refused .. (answered + skipped) .. "," end
end

function done(summary, latency, requests)
  for _, thread in ipairs(threads) do
    io.write(string.format("thread %d %d %d %s\n", thread:get("id"), thread:get("skipped"),
                           thread:get("answered"), thread:get("refused")))
  end
  io.write(string.format("duration_us %d\n", summary.duration))
  io.write(string.format("p99_us %d\n", latency:percentile(99)))
end
