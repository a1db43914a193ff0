#pragma once
// The folders the host writes into: the user's Downloads folder and the
// private temporary folder the page sees as $TEMP.
#include <filesystem>
#include <optional>

#include "core/result.h"

namespace qmh::seams {

class KnownFolders {
 public:
  virtual ~KnownFolders() = default;
  // The user's download folder, or nullopt when the system reports none.
  virtual std::optional<std::filesystem::path> downloads_dir() = 0;
  // A folder only this user can enter (mode 0700, owned by the user, not
  // a symbolic link), created when missing; an error text otherwise.
  virtual Result<std::filesystem::path> temp_dir() = 0;
};

// The XDG download directory, or ~/Downloads, created when missing;
// $XDG_RUNTIME_DIR/qmh, or /tmp/qmh-<uid> without a runtime directory.
class RealKnownFolders : public KnownFolders {
 public:
  std::optional<std::filesystem::path> downloads_dir() override;
  Result<std::filesystem::path> temp_dir() override;
};

class FakeKnownFolders : public KnownFolders {
 public:
  FakeKnownFolders(std::optional<std::filesystem::path> downloads, std::filesystem::path temp);
  std::optional<std::filesystem::path> downloads_dir() override;
  Result<std::filesystem::path> temp_dir() override;

 private:
  std::optional<std::filesystem::path> downloads_;
  std::filesystem::path temp_;
};

}  // namespace qmh::seams
