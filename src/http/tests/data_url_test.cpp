/*
 * Checks decode_data_url against a table of addresses. One parameterized test body handles both
 * outcomes: a row with a MIME type must decode to exactly that type and those bytes, and a row
 * without one must fail with exactly the given text. A new case needs just a new row.
 */
#include "http/data_url.h"

#include <gtest/gtest.h>

namespace qmh::http {
namespace {

struct Case {
  const char* address;
  const char* mime;   // nullptr: fails with `error`
  // A std::string rather than a C string, so the %00%ff row can hold its NUL: the explicit length
  // 2 keeps both bytes.
  std::string bytes;
  // Read on the failure path alone, so rows that decode leave it null.
  const char* error;
};

class DataUrl : public ::testing::TestWithParam<Case> {};

TEST_P(DataUrl, AnswersFromTheAddressItself) {
  const auto& c = GetParam();
  auto body = decode_data_url(c.address);
  if (!c.mime) {
    ASSERT_FALSE(body.ok()) << c.address;
    EXPECT_EQ(body.error(), c.error);
    // Stops here because the checks below need a decoded body and a non-null mime.
    return;
  }
  ASSERT_TRUE(body.ok()) << c.address << ": " << body.error();
  EXPECT_EQ(body->mime_type, c.mime);
  EXPECT_EQ(body->bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DataUrl,
    ::testing::Values(
        Case{"data:text/plain,hello%20world", "text/plain", "hello world", nullptr},
        Case{"data:,plain", "text/plain;charset=US-ASCII", "plain", nullptr},
        Case{"data:;charset=utf-8,x", "text/plain;charset=utf-8", "x", nullptr},
        Case{"data:image/png;base64,iVBORw0K", "image/png", "\x89PNG\r\n", nullptr},
        Case{"data:text/plain;BASE64,aGk=", "text/plain", "hi", nullptr},
        Case{"data:text/plain; base64 ,aGk", "text/plain", "hi", nullptr},
        Case{"data:text/plain;base64,a G k =", "text/plain", "hi", nullptr},
        Case{"DATA:text/plain,a#fragment", "text/plain", "a", nullptr},
        Case{"data:application/json,%7B%7D", "application/json", "{}", nullptr},
        Case{"data:not a type,x", "text/plain;charset=US-ASCII", "x", nullptr},
        Case{"data:text/plain,%00%ff", "text/plain", std::string("\0\xff", 2), nullptr},
        Case{"data:text/plain", nullptr, "", "failed to process data url"},
        Case{"data:", nullptr, "", "failed to process data url"},
        Case{"https://x/,y", nullptr, "", "failed to process data url"},
        Case{"data:text/plain;base64,a", nullptr, "", "failed to decode data url into bytes"},
        Case{"data:text/plain;base64,a$bc", nullptr, "", "failed to decode data url into bytes"},
        Case{"data:text/plain;base64,ab=c", nullptr, "", "failed to decode data url into bytes"}));

}  // namespace
}  // namespace qmh::http
