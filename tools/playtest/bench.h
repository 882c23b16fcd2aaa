#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zomilo {

// Measures those scenes, or all, in processor time of one core.
void Bench(std::vector<std::string> scenes, std::ostream& out);

}  // namespace zomilo
