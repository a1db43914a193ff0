// Signature images: the checksum PNG chunks carry, and images from another
// encoder, which the service's own writer and checker could not show wrong
// between themselves.
#include <gtest/gtest.h>

#include <string>

#include "rest/api_error.h"
#include "rest/waivers/png_chunks.h"
#include "rest/waivers/signature_image.h"

namespace qmh::service {
namespace {

TEST(SignaturePng, ChecksumsAreThoseOfPng) {
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"123456789", 0xCBF43926},  // the CRC-32 check value
      {"IEND", 0xAE426082},       // every PNG ends with it
      {"", 0},
  };
  for (const auto& [text, crc] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(crc32_of(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), crc);
  }
}

TEST(SignaturePng, APadImageFromAnotherEncoderIsTaken) {
  // 2 x 2 RGBA, compressed, as a browser's canvas writes it.
  const std::string foreign =
      "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEklEQVR42mNgAIL///8zMMAYACzlBfst/"
      "75bAAAAAElFTkSuQmCC";
  EXPECT_NO_THROW(require_signature_png(foreign));
  std::string changed = foreign;
  changed[45] = changed[45] == 'A' ? 'B' : 'A';  // inside the header's width
  EXPECT_THROW(require_signature_png(changed), ApiError);
}

}  // namespace
}  // namespace qmh::service
