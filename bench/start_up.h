#pragma once

#include <optional>

namespace kelvo::bench {

// When the program was started as one of the start-up figure's children, runs that and gives its exit code.
std::optional<int> RunChild(int argc, char** argv);

}  // namespace kelvo::bench
