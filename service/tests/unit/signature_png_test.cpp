// Signature images: the checksum PNG chunks carry, and images from another
// encoder, which the service's own writer and checker could not show wrong
// between themselves.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "rest/api_error.h"
#include "rest/waivers/png_chunks.h"
#include "rest/waivers/png_decoding.h"
#include "rest/waivers/script_signature.h"
#include "rest/waivers/signature_image.h"

namespace qmh::service {
namespace {

// Highest byte first, the order PNG uses for all its numbers: 2 becomes 00 00 00 02.
void append_u32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes length, type, data and checksum. The length counts the data alone, while the checksum
// covers type and data but not the length, so start is taken after the length is written.
void append_chunk(Bytes& out, const std::string& type, const Bytes& data) {
  append_u32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  append_u32(out, crc32_of(out.data() + start, out.size() - start));
}

// Makes a zlib stream, the form PNG image data has. The buffer starts at the worst-case size;
// compress then sets size to the bytes really written, and the rest is cut off.
Bytes deflated(const Bytes& raw) {
  uLongf size = compressBound(raw.size());
  Bytes out(size);
  compress(out.data(), &size, raw.data(), raw.size());
  out.resize(size);
  return out;
}

// The 13 bytes of an IHDR chunk. The two fixed zeros are the compression and filter methods, for
// which PNG defines no other value. Colour 6 is RGBA and 3 is a palette image.
Bytes header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
             std::uint8_t interlace = 0) {
  Bytes data;
  append_u32(data, width);
  append_u32(data, height);
  data.insert(data.end(), {depth, colour, 0, 0, interlace});
  return data;
}

// A PNG of the given chunks, each with a correct checksum, so only what the
// case changes is wrong.
Bytes png_of(const std::vector<std::pair<std::string, Bytes>>& chunks) {
  Bytes png(kPngSignature.begin(), kPngSignature.end());
  for (const auto& [type, data] : chunks) append_chunk(png, type, data);
  return png;
}

// 2 x 2 RGBA rows: a filter byte and 8 bytes of pixels each.
Bytes rgba_rows(std::uint8_t filter = 0) {
  Bytes rows;
  for (int y = 0; y < 2; ++y) {
    // PNG defines the row filters 0 to 4, so a case passes 5 to get a row no decoder can undo.
    rows.push_back(filter);
    for (int i = 0; i < 8; ++i) rows.push_back(static_cast<std::uint8_t>(i * 30));
  }
  return rows;
}

TEST(SignaturePng, DecodesOnlyWholeImages) {
  struct Case {
    const char* name;
    Bytes png;
    bool decodes;
  };
  const Bytes rows = rgba_rows();
  const Bytes compressed = deflated(rows);
  // The halves make one zlib stream only when joined. Sent in two chunks they must decode; the
  // first half alone is the case of data cut short.
  const Bytes first_half(compressed.begin(), compressed.begin() + static_cast<std::ptrdiff_t>(compressed.size() / 2));
  const Bytes second_half(compressed.begin() + static_cast<std::ptrdiff_t>(compressed.size() / 2), compressed.end());
  // Nine bytes are one full row, a filter byte and two pixels of four bytes.
  Bytes one_row_missing(rows.begin(), rows.begin() + 9);
  Bytes bad_checksum = png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", compressed}, {"IEND", {}}});
  // The last 12 bytes are the IEND chunk and the 4 before them the image data's checksum, so the
  // byte 20 from the end is the fourth last of the data.
  bad_checksum[bad_checksum.size() - 20] ^= 0x01;  // inside the image data, its checksum left as it was
  // Adam7 of a 2 x 2 RGBA image: passes 1, 6 and 7 hold 1, 1 and 2 pixels on 1, 1 and 1 rows.
  Bytes interlaced_rows = {0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  // Each failing case breaks one thing. The 2 x 1 header calls for 9 bytes and gets 18. The
  // palette image's 6 bytes are right for two rows of a filter byte and two indexes, so only the
  // palette is absent. RGBA allows 8 or 16 bits a channel, not 4.
  const Case cases[] = {
      {"the service's own writer", one_bit_png(660, 138, std::vector<bool>(660 * 138, false)), true},
      {"compressed RGBA", png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", compressed}, {"IEND", {}}}), true},
      {"image data split over two chunks",
       png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", first_half}, {"IDAT", second_half}, {"IEND", {}}}), true},
      {"interlaced", png_of({{"IHDR", header(2, 2, 8, 6, 1)}, {"IDAT", deflated(interlaced_rows)}, {"IEND", {}}}),
       true},
      {"the header alone", png_of({{"IHDR", header(2, 2, 8, 6)}, {"IEND", {}}}), false},
      {"image data that is not deflate",
       png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", bytes_of("not a zlib stream")}, {"IEND", {}}}), false},
      {"image data cut short", png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", first_half}, {"IEND", {}}}), false},
      {"a row fewer than the header says",
       png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", deflated(one_row_missing)}, {"IEND", {}}}), false},
      {"more pixels than the header says",
       png_of({{"IHDR", header(2, 1, 8, 6)}, {"IDAT", compressed}, {"IEND", {}}}), false},
      {"an unknown row filter",
       png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", deflated(rgba_rows(5))}, {"IEND", {}}}), false},
      {"no end chunk", png_of({{"IHDR", header(2, 2, 8, 6)}, {"IDAT", compressed}}), false},
      {"a bit depth RGBA has not", png_of({{"IHDR", header(2, 2, 4, 6)}, {"IDAT", compressed}, {"IEND", {}}}), false},
      {"a palette image without its palette",
       png_of({{"IHDR", header(2, 2, 8, 3)}, {"IDAT", deflated(Bytes{0, 0, 0, 0, 0, 0})}, {"IEND", {}}}), false},
      {"image data before the header", png_of({{"IDAT", compressed}, {"IHDR", header(2, 2, 8, 6)}, {"IEND", {}}}),
       false},
      {"a damaged chunk", bad_checksum, false},
      {"pixels past the service's bound", png_of({{"IHDR", header(30000, 30000, 8, 6)}, {"IDAT", compressed}, {"IEND", {}}}),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(png_decodes(c.png), c.decodes);
  }
}

TEST(SignaturePng, ChecksumsAreThoseOfPng) {
  // An IEND chunk has no data, so its checksum is that of the four type letters alone.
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
  // The prefix takes 22 characters, so this is the 24th of the base64 text and holds the low bits
  // of byte 17, the width's second byte. Turning A into B makes the width 65538 instead of 2, and
  // the header's checksum no longer fits.
  changed[45] = changed[45] == 'A' ? 'B' : 'A';  // inside the header's width
  EXPECT_THROW(require_signature_png(changed), ApiError);
}

TEST(ScriptSignature, NamesWithMarkupStayText) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The expected pieces run from the > of the opening tag to </text>, so the escaped name must be
  // the element's whole content. They also show that & is escaped once: a second pass would turn
  // &lt; into &amp;lt;.
  const Case cases[] = {
      {"Colm & Aoife Brennan", ">Colm &amp; Aoife Brennan</text>"},
      {"<b>Ana</b>", ">&lt;b&gt;Ana&lt;/b&gt;</text>"},
      {"O'Neil \"Jr\"", ">O&apos;Neil &quot;Jr&quot;</text>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data_url = script_signature_image(c.name);
    ASSERT_TRUE(data_url.starts_with("data:image/svg+xml;base64,"));
    // Everything after the first comma is the base64 body; decoding it lets the test look at the
    // SVG text itself.
    auto svg = base64_decode(data_url.substr(data_url.find(',') + 1));
    ASSERT_TRUE(svg);
    EXPECT_NE(text_of(*svg).find(c.text), std::string::npos) << text_of(*svg);
  }
}

}  // namespace
}  // namespace qmh::service
