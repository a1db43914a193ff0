/*
 * Checks how an Accept-Encoding header leads to a choice of encoding, and that a compressed body
 * unpacks to what went in.
 */
#include "http/answer_compression.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/decompressed.h"

namespace qmh::service {
namespace {

TEST(AcceptedEncoding, PrefersBrotliThenGzipAndHonoursRefusals) {
  struct Case {
    const char* header;
    std::optional<AnswerEncoding> expected;
  };
  // Brotli wins over gzip whatever the order, and names match in any case. A q of 0 or 0.0 is a
  // refusal while 0.001 still accepts. Names count as whole words, so "xbr" is not "br", and "*"
  // alone selects nothing.
  const Case cases[] = {
      {"", std::nullopt},
      {"gzip, deflate, br, zstd", AnswerEncoding::brotli},
      {"gzip, deflate", AnswerEncoding::gzip},
      {"GZip", AnswerEncoding::gzip},
      {"br;q=0.5", AnswerEncoding::brotli},
      {"br;q=0, gzip", AnswerEncoding::gzip},
      {"br; q=0.0 , gzip;q=0", std::nullopt},
      {"gzip;q=0.001", AnswerEncoding::gzip},
      {"deflate, identity", std::nullopt},
      {"xbr, gzipped", std::nullopt},
      {"*", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(accepted_encoding(c.header), c.expected);
  }
}

TEST(Compressed, EachEncodingDecodesToTheSameBody) {
  std::string body = "[";
  for (int i = 0; i < 2000; ++i) body += R"({"id":")" + std::to_string(i) + R"(","name":"Ratchet strap","quantity":4},)";
  // Turns the comma after the last object into the closing bracket, which makes the body valid
  // JSON.
  body.back() = ']';
  for (auto [encoding, decode] : {std::pair{AnswerEncoding::gzip, &testing::gunzipped}, std::pair{AnswerEncoding::brotli, &testing::unbrotlied}}) {
    auto packed = compressed(body, encoding);
    ASSERT_TRUE(packed);
    // The 2000 rows differ in little but their id, so a result above a fifth of the size means the
    // packing hardly works.
    EXPECT_LT(packed->size(), body.size() / 5);
    EXPECT_EQ(decode(*packed), body);
  }
  // An empty body must still give a complete gzip stream that unpacks to nothing.
  EXPECT_EQ(testing::gunzipped(*compressed("", AnswerEncoding::gzip)), "");
}

}  // namespace
}  // namespace qmh::service
