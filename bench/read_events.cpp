/*
 * Gives the time to read 20,000 ledger events into records as a multiple of the time to parse
 * their JSON alone. Both work on the same bytes, made before either is timed, so a ratio of 2
 * means that reading takes twice as long as the bare parse.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "figure.h"
#include "model/responses.h"

namespace kelvo::bench {
namespace {

constexpr size_t kEntries = 20'000;

QByteArray LedgerAnswer() {
  nlohmann::json events = nlohmann::json::array();
  for (size_t i = 0; i < kEntries; ++i) {
    // Amounts go as text and repeat every 40 entries: i = 41 gives 1.25.
    const std::string amount = std::to_string(i % 40) + ".25";
    events.push_back({{"pk", i + 1},
                      {"ignored", 0},
                      {"inserted", 1'600'000'000 + i * 3600},
                      {"approved", 1},
                      {"value", amount},
                      {"code", i % 14},
                      {"level", 0},
                      {"desc", "Ice cream at the lake, number " + std::to_string(i)},
                      {"whole", amount},
                      {"approvetype", 0},
                      {"accountpk", i % 3},
                      {"otheraccountpk", -1},
                      {"parentallowanceeventpk", -1},
                      {"parentchoreeventpk", -1}});
  }
  // The extra braces make data an object; a single pair would become an array of two.
  return QByteArray::fromStdString(nlohmann::json{{"status", 0}, {"data", {{"events", events}}}}.dump());
}

// How much longer it takes to read a long ledger into records than merely to parse its JSON.
const Figure kReadEvents("read_events_vs_parse", 2.0, [] {
  const QByteArray answer = LedgerAnswer();
  const double parse =
      SecondsPerCall([&] { benchmark::DoNotOptimize(nlohmann::json::parse(answer.begin(), answer.end()).size()); });
  const double read = SecondsPerCall([&] {
    const auto record = ReadJson<EventsArraysResponse>(answer).record;
    // A short read ends the run instead of passing for a fast one.
    if (!record || record->data.events.size() != kEntries) qFatal("The ledger was not read");
  });
  return read / parse;
});

}  // namespace
}  // namespace kelvo::bench
