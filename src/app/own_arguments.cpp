/*
 * Recovers the process's argument list by splitting the kernel's NUL-separated command line.
 */
#include "app/own_arguments.h"

#include <fstream>
#include <iterator>

namespace qmh::app {

std::vector<std::string> own_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // A NUL ends each argument, so "a\0\0b\0" gives "a", "" and "b"; an unreadable file gives an
    // empty list.
    if (raw[i] == '\0') {
      arguments.push_back(raw.substr(start, i - start));
      start = i + 1;
    }
  }
  return arguments;
}

}  // namespace qmh::app
