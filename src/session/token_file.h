#pragma once
// The session's tokens as the host keeps them for the page: one JSON object
// in a file of its own, readable by the user alone, outside the web view's
// storage, so no script of the page can read a token it was not handed.
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::session {

// The four entries the sign-in keeps; any other name is refused.
bool is_token_name(std::string_view name);

class TokenFile {
 public:
  explicit TokenFile(std::filesystem::path file) : file_(std::move(file)) {}

  // An unreadable or damaged file holds nothing: the user signs in again.
  std::optional<std::string> get(std::string_view name) const;
  // Written beside and renamed, so a start never reads half a file.
  Status set(std::string_view name, const std::string& value);
  Status remove(std::string_view name);

 private:
  const std::filesystem::path file_;
  mutable std::mutex mutex_;
};

// The file under the user's data folder, named by the application identifier.
std::filesystem::path session_token_file(const std::filesystem::path& data_dir, std::string_view identifier);

}  // namespace qmh::session
