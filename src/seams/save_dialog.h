#pragma once
// The native save dialog. It answers asynchronously on the main loop: the
// chosen path, or nullopt when the user cancelled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qmh::seams {

struct SaveFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot
};

struct SaveDialogOptions {
  std::string title;
  // A suggested file name, or a full path whose folder the dialog opens in.
  std::string default_path;
  std::vector<SaveFilter> filters;
};

class SaveDialog {
 public:
  using Answer = std::function<void(std::optional<std::string> chosen)>;
  virtual ~SaveDialog() = default;
  virtual void choose(const SaveDialogOptions& options, Answer answer) = 0;
};

// Answers every call with the same path (or with a cancel) and keeps the
// options it was shown.
class FakeSaveDialog final : public SaveDialog {
 public:
  explicit FakeSaveDialog(std::optional<std::string> answer) : answer_(std::move(answer)) {}
  void choose(const SaveDialogOptions& options, Answer answer) override;
  const std::vector<SaveDialogOptions>& shown() const { return shown_; }

 private:
  std::optional<std::string> answer_;
  std::vector<SaveDialogOptions> shown_;
};

}  // namespace qmh::seams
