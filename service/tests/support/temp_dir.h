#pragma once
// A private temporary folder, removed with everything in it when the test ends.
#include <filesystem>
#include <string>

namespace qmh::service::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace qmh::service::testing
