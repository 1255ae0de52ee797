#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelvo::bench {

// One measured number and the most that it may be. Define one at namespace scope to add it to the run. Most figures
// are ratios of two timings from the same run, so that they hold on any machine.
struct Figure {
  Figure(std::string name, double limit, std::function<double()> measure);

  static std::vector<const Figure*>& All();

  std::string name;
  double limit;
  std::function<double()> measure;
};

// The seconds that one call of `work` takes: the best of several rounds, which is the least disturbed one.
double SecondsPerCall(const std::function<void()>& work);

}  // namespace kelvo::bench
