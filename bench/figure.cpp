/*
 * Keeps the list of figures and times work with Google Benchmark: each timing registers one
 * benchmark, runs it and takes the fastest repetition.
 */
#include "figure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace kelvo::bench {
namespace {

class BestRound : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Passes over the repetitions' mean, median and other aggregates.
      if (run.run_type == Run::RT_Iteration) {
        seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
      }
    }
  }

  double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

Figure::Figure(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
  All().push_back(this);
}

std::vector<const Figure*>& Figure::All() {
  // Made on first use, since figures in other source files register themselves in no fixed order.
  static std::vector<const Figure*> figures;
  return figures;
}

double SecondsPerCall(const std::function<void()>& work) {
  const auto round = [&work](benchmark::State& state) {
    while (state.KeepRunning()) work();
  };
  benchmark::RegisterBenchmark("work", round)->MinTime(0.2)->Repetitions(7)->UseRealTime();
  BestRound best;
  benchmark::RunSpecifiedBenchmarks(&best);
  // Otherwise the next call would run this work too, through a dangling reference.
  benchmark::ClearRegisteredBenchmarks();
  return best.seconds;
}

}  // namespace kelvo::bench
