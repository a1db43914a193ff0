/*
 * Checks known pairs in both directions, then texts the decoder must refuse.
 */
#include "bridge/base64.h"

#include <gtest/gtest.h>

namespace qmh::bridge {
namespace {

TEST(Base64, EncodesAndDecodesStrictly) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  // The row with a zero byte gives its length, as a plain literal would end there.
  const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                        {std::string("\0\xff\x10", 3), "AP8Q"}, {"%PDF-1.7\n", "JVBERi0xLjcK"}};
  for (const auto& c : cases) {
    EXPECT_EQ(encode_base64(c.bytes), c.text);
    EXPECT_EQ(decode_base64(c.text), c.bytes) << c.text;
  }
  // Five of these fail on their length alone; "Z===", "=Zm9" and "Zg==Zg==" fail on misplaced
  // padding.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!", "Zm 9v", "=Zm9", "Zg==Zg==", "Zm9v\n"}) {
    EXPECT_FALSE(decode_base64(bad)) << bad;
  }
}

}  // namespace
}  // namespace qmh::bridge
