#pragma once
// ZIP archives built byte by byte for the tests, including the damaged and
// hostile ones a real archiver would refuse to write.
#include <cstdint>
#include <string>
#include <vector>

namespace qmh::updater::testing {

struct ZipFile {
  std::string name;
  std::string data;
  std::uint16_t method = 0;  // 0 stored, 8 deflated (the data is then left as it is)
  std::uint16_t flags = 0;   // bit 0: encrypted
};

std::string make_zip(const std::vector<ZipFile>& files);

}  // namespace qmh::updater::testing
