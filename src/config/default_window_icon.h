#pragma once
// The window's icon: 32 x 32 straight RGBA, rows top to bottom, static data.
#include <cstddef>

namespace qmh::config {

struct WindowIcon {
  const unsigned char* rgba;
  int width;
  int height;
  std::size_t size() const { return static_cast<std::size_t>(width) * height * 4; }
};

const WindowIcon& default_window_icon();

}  // namespace qmh::config
