/*
 * Checks the conversions between bytes and text: hex, padded Base64 and the URL form. The decoders
 * answer bad input with an empty optional, which the tables keep apart from an empty but valid
 * result.
 */
#include <gtest/gtest.h>

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

TEST(Hex, RoundTripsAndRefusesWhatIsNotHex) {
  struct Case {
    const char* text;
    std::optional<Bytes> bytes;
  };
  // Upper and lower case both decode. An odd count of digits, a "0x" prefix or a space refuses the
  // whole text, with no partial result.
  const Case cases[] = {
      {"", Bytes{}},
      {"00ff10", Bytes{0x00, 0xff, 0x10}},
      {"ABcd", Bytes{0xab, 0xcd}},
      {"abc", std::nullopt},
      {"zz", std::nullopt},
      {"0x12", std::nullopt},
      {"12 34", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(from_hex(c.text), c.bytes);
  }
  EXPECT_EQ(to_hex(Bytes{0x00, 0xab, 0xff}), "00abff");
}

TEST(Base64, DecodesOnlyPaddedStandardText) {
  struct Case {
    const char* text;
    std::optional<std::string> decoded;
  };
  // "+/+/" is the sextets 62, 63, 62, 63, which join to fb ff bf and so cover both special
  // characters. Missing or surplus padding, text after padding, the URL form's "-" and spaces are
  // refused.
  const Case cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYg==", "foob"},
      {"+/+/", "\xfb\xff\xbf"},
      {"Zg", std::nullopt},
      {"Zg=", std::nullopt},
      {"Z===", std::nullopt},
      {"Zg==Zg==", std::nullopt},
      {"Zm9-", std::nullopt},
      {"Zm 9", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto decoded = base64_decode(c.text);
    // ASSERT, since the checks below read both optionals once one of them is known to be set.
    ASSERT_EQ(decoded.has_value(), c.decoded.has_value());
    if (decoded) {
      EXPECT_EQ(text_of(*decoded), *c.decoded);
      // Encoding the result must give the very same text back, padding included.
      EXPECT_EQ(base64_encode(*decoded), c.text);
    }
  }
}

TEST(Base64, UrlFormHasNoPaddingAndNoPlusOrSlash) {
  EXPECT_EQ(base64url_encode(bytes_of("f")), "Zg");
  // The same three bytes as "+/+/" in the standard form, with "-" for "+" and "_" for "/".
  EXPECT_EQ(base64url_encode(Bytes{0xfb, 0xff, 0xbf}), "-_-_");
}

}  // namespace
}  // namespace qmh::service
