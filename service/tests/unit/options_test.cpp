/*
 * Checks how command-line words become the service's options: the defaults, each flag with its
 * value, and the input that is refused as a whole. parse_options gives either a full set of
 * options or an error text.
 */
#include <gtest/gtest.h>

#include "options.h"

namespace qmh::service {
namespace {

TEST(Options, DefaultsAndFlags) {
  auto defaults = parse_options({"--data-dir", "/tmp/d"});
  ASSERT_TRUE(defaults) << defaults.error();
  EXPECT_EQ(defaults->data_dir, "/tmp/d");
  EXPECT_EQ(defaults->http_port, 8780);
  EXPECT_EQ(defaults->https_port, 8781);
  EXPECT_EQ(defaults->bind, "127.0.0.1");
  EXPECT_FALSE(defaults->test_controls);
  EXPECT_FALSE(defaults->tls_dir);

  // Takes both ends of the port range, 0 and 65535, and a public URL with a port of its own.
  auto all = parse_options({"--data-dir", "d", "--tls-dir", "t", "--http-port", "0", "--https-port",
                            "65535", "--bind", "0.0.0.0", "--test-controls", "--public-url",
                            "https://api.example.test:8443"});
  ASSERT_TRUE(all) << all.error();
  EXPECT_EQ(all->tls_dir, "t");
  EXPECT_EQ(all->http_port, 0);
  EXPECT_EQ(all->https_port, 65535);
  EXPECT_EQ(all->bind, "0.0.0.0");
  EXPECT_TRUE(all->test_controls);
  EXPECT_EQ(all->public_url, "https://api.example.test:8443");
  EXPECT_FALSE(defaults->public_url);

  // Making the TLS files is a task of its own, so --init-tls is accepted without the --data-dir
  // that is otherwise required.
  auto init = parse_options({"--init-tls", "/tmp/tls"});
  ASSERT_TRUE(init);
  EXPECT_EQ(init->init_tls, "/tmp/tls");
}

TEST(Options, RefusesWhatItCannotUse) {
  // No data folder, a flag without its value or with an empty one, ports outside 0 to 65535 or
  // with trailing letters, an unknown flag, and a value given to a switch. A public URL needs a
  // web scheme and a bare host: even a single trailing slash is refused, as are a path, a query
  // and a user name.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--tls-dir", "t"},
      {"--data-dir"},
      {"--data-dir", ""},
      {"--data-dir", "d", "--http-port", "65536"},
      {"--data-dir", "d", "--http-port", "-1"},
      {"--data-dir", "d", "--https-port", "80x"},
      {"--data-dir", "d", "--verbose"},
      {"--data-dir", "d", "--test-controls=yes"},
      {"--data-dir", "d", "--public-url", "api.example.test"},
      {"--data-dir", "d", "--public-url", "https://api.example.test/"},
      {"--data-dir", "d", "--public-url", "https://api.example.test/x?y"},
      {"--data-dir", "d", "--public-url", "ftp://api.example.test"},
      {"--data-dir", "d", "--public-url", "https://user@api.example.test"},
  };
  for (const auto& args : cases) {
    // Joins the words into one line, so a failure shows which command line was accepted.
    std::string line;
    for (const auto& arg : args) line += arg + " ";
    SCOPED_TRACE(line);
    EXPECT_FALSE(parse_options(args));
  }
}

}  // namespace
}  // namespace qmh::service
