/*
 * Maps theme names to background colours and keeps the last theme as a single word in a file.
 * Reading and writing use the same two words, and neither reports an error to the caller.
 */
#include "app/page_theme.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace qmh::app {

std::optional<PageTheme> parse_page_theme(std::string_view name) {
  if (name == "light") return PageTheme::kLight;
  if (name == "dark") return PageTheme::kDark;
  return std::nullopt;
}

Rgb theme_background(PageTheme theme) {
  return theme == PageTheme::kDark ? Rgb{0x0e, 0x1c, 0x2b} : Rgb{0xf7, 0xf9, 0xfc};
}

std::filesystem::path remembered_theme_file(const std::filesystem::path& config_dir, std::string_view identifier) {
  return config_dir / std::string(identifier) / "theme";
}

PageTheme read_remembered_theme(const std::filesystem::path& file) {
  std::ifstream in(file);
  // The whole content is compared, so "dark" with a line break after it counts as unusable, as
  // does a missing file, which reads as empty text.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse_page_theme(text).value_or(PageTheme::kLight);
}

void remember_theme(const std::filesystem::path& file, PageTheme theme) {
  std::error_code ignored;
  // The error_code overloads do not throw on file system errors, which keeps this best effort.
  std::filesystem::create_directories(file.parent_path(), ignored);
  // Written beside and renamed, so a start never reads half a file.
  const std::filesystem::path partial = file.string() + ".partial";
  {
    // The inner block closes the stream, and so writes out its buffer, before the rename.
    std::ofstream out(partial, std::ios::trunc);
    out << (theme == PageTheme::kDark ? "dark" : "light");
    if (!out) return;
  }
  std::filesystem::rename(partial, file, ignored);
}

}  // namespace qmh::app
