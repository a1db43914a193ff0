/*
 * Decodes a PNG to RGBA, lifts its colour bytes in place and encodes it again, all in memory
 * through libpng's simplified API. The size is checked from the header before the picture waits
 * for one of the two turns, so an oversized one is refused without waiting.
 */
#include "rest/ai/picture_enhancement.h"

#include <png.h>

#include <memory>
#include <semaphore>
#include <vector>

#include "rest/decoded_image_bound.h"

namespace qmh::service {
namespace {

struct ImageDeleter {
  // Frees what libpng attached to the image, not the struct itself, which lives on the stack.
  void operator()(png_image* image) const { png_image_free(image); }
};

// Decoded pictures in memory at once: a burst of uploads waits its turn
// instead of holding a picture per worker.
std::counting_semaphore<> pictures_in_work(2);

struct PictureTurn {
  PictureTurn() { pictures_in_work.acquire(); }
  ~PictureTurn() { pictures_in_work.release(); }
};

}  // namespace

// The result stays within 255: 0 becomes 63, 200 becomes 213 and 255 stays.
std::uint8_t lifted_channel(std::uint8_t value) { return static_cast<std::uint8_t>(value + (255 - value) / 4); }

std::optional<std::string> enhanced_png(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::unique_ptr<png_image, ImageDeleter> owned(&image);
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  // libpng converts other layouts to this one, so every fourth byte is alpha.
  image.format = PNG_FORMAT_RGBA;
  // From the header alone, before a pixel is inflated.
  if (std::uint64_t{image.width} * image.height * PNG_IMAGE_PIXEL_SIZE(image.format) > kMaxDecodedImageBytes)
    return std::nullopt;
  // Declared before the pixels and so destroyed after them: the buffer is freed before the next
  // picture gets its turn.
  PictureTurn turn;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (i % 4 != 3) pixels[i] = lifted_channel(pixels[i]);

  png_alloc_size_t size = 0;
  // With no buffer this call only computes the size; the second one writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return std::nullopt;
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace qmh::service
