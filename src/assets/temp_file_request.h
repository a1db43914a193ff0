#pragma once
// The asset protocol: files below the private temporary folder, and files
// the user picked in the save dialog, read by any page of the window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "assets/scheme_response.h"

namespace qmh::assets {

struct TempFileRequest {
  std::string_view uri;
  std::string_view method;
  std::optional<std::string_view> range;
};

// Which files the protocol may serve. Paths are compared after every
// symbolic link has been resolved, so a link cannot lead outside.
struct TempFileScope {
  std::filesystem::path temp_dir;
  // Files admitted at run time (picked in the save dialog); called with
  // the resolved path. May be empty.
  std::function<bool(const std::filesystem::path&)> extra_allowed;

  bool admits(const std::filesystem::path& resolved) const;
};

// Never fails: every failure is an answer. `origin` is the page's origin.
SchemeResponse serve_temp_file_request(const TempFileRequest& request, const TempFileScope& scope,
                                       std::string_view origin);

}  // namespace qmh::assets
