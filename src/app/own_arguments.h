#pragma once
#include <string>
#include <vector>

namespace qmh::app {

// The arguments this process was started with, argv[0] included, read
// from /proc so that start-up needs none handed to it.
std::vector<std::string> own_arguments();

}  // namespace qmh::app
