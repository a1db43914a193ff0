#pragma once
// The page's theme as the host remembers it, so the window can paint the
// theme's background from its first frame, before the page has loaded.
// The page tells the host its theme whenever it applies one; the host
// keeps the last one in a file of its own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace qmh::app {

enum class PageTheme { kLight, kDark };

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// "light" or "dark", as the page names them; anything else is none.
std::optional<PageTheme> parse_page_theme(std::string_view name);

// The background the page paints under each theme.
Rgb theme_background(PageTheme theme);

// The file under the user's configuration folder, named by the application identifier.
std::filesystem::path remembered_theme_file(const std::filesystem::path& config_dir, std::string_view identifier);

// Light when nothing usable is stored: the page's own choice then.
PageTheme read_remembered_theme(const std::filesystem::path& file);
// Best effort: a theme that cannot be kept only costs the next start its first frame.
void remember_theme(const std::filesystem::path& file, PageTheme theme);

}  // namespace qmh::app
