/*
 * Fetches packages from a local host with download_update and checks the bytes, the progress
 * messages, the error texts and the request headers. The update to fetch is built by hand in
 * pending() instead of coming from a check, and Progress collects what the sink receives. The
 * parameterised test varies what is served, what was signed and which key is configured; the
 * others look at message order, empty packages, time-outs and headers. Messages are read only
 * after download_update has returned.
 */
#include "updater/update_download.h"

#include <gtest/gtest.h>

#include <mutex>

#include "support/test_updater.h"
#include "support/update_publisher.h"

namespace qmh::updater {
namespace {

using testing::UpdatePublisher;
using namespace std::chrono_literals;

// Gives the same bytes for the same size. After the fixed start comes i * 31 % 253, so 0, 31, 62
// and so on, with 279 % 253 = 26 at i = 9. The pattern repeats after 253 bytes, so neighbouring
// blocks of 1024 bytes differ and a lost or swapped one changes the content. The resize cuts the
// start itself when size is shorter.
std::string package_of(std::size_t size) {
  std::string bytes = "!<arch>\ndebian-binary   ";
  for (std::size_t i = 0; bytes.size() < size; ++i) bytes += static_cast<char>(i * 31 % 253);
  bytes.resize(size);
  return bytes;
}

// The progress messages as the page receives them.
struct Progress {
  std::mutex mutex;
  std::vector<nlohmann::json> messages;
  ProgressSink sink() {
    // The sink keeps a pointer to this object, so the Progress must outlive the download that
    // calls it.
    return [this](const UpdateProgressMessage& message) {
      std::lock_guard lock(mutex);
      messages.push_back(progress_json(message));
    };
  }
};

PendingUpdate pending(const std::string& url, const std::string& signature) {
  PendingUpdate update;
  update.current_version = parse_semantic_version("0.5.0-beta.5").value();
  update.version = parse_semantic_version("0.6.0").value();
  update.download_url = url;
  update.signature = signature;
  return update;
}

// Started first (with the declared size), then Progress pieces adding up
// to the whole package, then Finished.
void expect_progress_in_order(const std::vector<nlohmann::json>& messages, const nlohmann::json& content_length,
                              std::size_t size, const std::string& what) {
  // Started, one piece and Finished are the least a non-empty package gives. The assertion also
  // guards front() and back() below, but it leaves only this function, so the calling test goes on
  // after a failure.
  ASSERT_GE(messages.size(), 3u) << what;
  EXPECT_EQ(messages.front(), (nlohmann::json{{"event", "Started"}, {"data", {{"contentLength", content_length}}}}))
      << what;
  EXPECT_EQ(messages.back(), (nlohmann::json{{"event", "Finished"}})) << what;
  std::size_t received = 0;
  for (std::size_t i = 1; i + 1 < messages.size(); ++i) {
    ASSERT_EQ(messages[i].at("event"), "Progress") << what << " message " << i;
    const auto length = messages[i].at("data").at("chunkLength").get<std::size_t>();
    EXPECT_GT(length, 0u) << what;
    received += length;
  }
  EXPECT_EQ(received, size) << what;
}

TEST(UpdateDownload, ProgressArrivesInOrderWithTheByteCounts) {
  const std::string package = package_of(300 * 1024 + 17);
  UpdatePublisher publisher({"/packages/chunked.deb=chunked"});
  const std::string signature = publisher.publish_package("qmh.deb", package);
  publisher.publish_package("chunked.deb", package);
  http::HttpClient client(testing::trusting_client_options());
  const auto config = testing::test_config({}, publisher.keys().pubkey());
  struct Case {
    const char* name;
    nlohmann::json content_length;
  };
  // The same 307217 bytes are served twice. With a declared length Started carries the size, and
  // the chunked answer gives null, while the pieces must add up to 307217 in both cases. One
  // signature serves both names because the bytes are equal.
  const Case cases[] = {{"qmh.deb", package.size()}, {"chunked.deb", nullptr}};
  for (const auto& c : cases) {
    Progress progress;
    auto downloaded =
        download_update(config, pending(publisher.url(std::string("packages/") + c.name), signature), {}, client,
                        progress.sink());
    ASSERT_TRUE(downloaded.ok()) << c.name << ": " << downloaded.error();
    EXPECT_EQ(downloaded->bytes, package) << c.name;
    expect_progress_in_order(progress.messages, c.content_length, package.size(), c.name);
    EXPECT_GT(progress.messages.size(), 3u) << c.name << " arrived in one piece";
  }
}

struct Case {
  const char* what;
  std::vector<std::string> faults{};
  // Which signature the manifest carries for /packages/qmh.deb.
  enum class Signed { package, legacy, other_file, by_stranger } signed_as = Signed::package;
  // What /packages/qmh.deb serves.
  enum class Served { package, flipped, nothing } served = Served::package;
  // Configures the second key pair's public key, while the package is still signed as signed_as
  // says.
  bool key_of_stranger = false;
  std::optional<std::chrono::milliseconds> timeout{};
  // 1 GiB, far above the 64 KiB package, so the cap acts only in rows that set it.
  std::size_t max_bytes = std::size_t{1} << 30;
  std::string error{};  // empty: verified
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class DownloadVerificationTest : public ::testing::TestWithParam<Case> {};

TEST_P(DownloadVerificationTest, OnlyTheSignedPackageIsKept) {
  const Case& c = GetParam();
  const std::string package = package_of(64 * 1024);
  UpdatePublisher publisher(c.faults);
  // This writes the intact package first; the branches below then replace either the signature or
  // the served file, so that the two disagree.
  std::string signature = publisher.publish_package("qmh.deb", package, c.signed_as == Case::Signed::legacy);
  if (c.signed_as == Case::Signed::other_file) signature = publisher.signature_of(package + "x", publisher.keys());
  if (c.signed_as == Case::Signed::by_stranger) signature = publisher.signature_of(package, publisher.stranger());
  std::string flipped = package;
  // Byte 40000 lies within the 65536 and changes in one bit, so the length stays right and only
  // the signature can show it.
  flipped[40000] ^= 0x20;
  if (c.served == Case::Served::flipped) publisher.publish("packages/qmh.deb", flipped);
  if (c.served == Case::Served::nothing) publisher.publish("packages/qmh.deb", "");
  auto config = testing::test_config({}, (c.key_of_stranger ? publisher.stranger() : publisher.keys()).pubkey());
  config.limits.package_max_bytes = c.max_bytes;
  http::HttpClient client(testing::trusting_client_options());
  DownloadOptions options;
  options.timeout = c.timeout;
  Progress progress;
  const auto started = std::chrono::steady_clock::now();
  auto downloaded =
      download_update(config, pending(publisher.url("packages/qmh.deb"), signature), options, client, progress.sink());
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << c.what;
  if (c.error.empty()) {
    ASSERT_TRUE(downloaded.ok()) << c.what << ": " << downloaded.error();
    EXPECT_EQ(downloaded->bytes, package);
    return;
  }
  ASSERT_FALSE(downloaded.ok()) << c.what;
  EXPECT_EQ(downloaded.error().substr(0, c.error.size()), c.error) << c.what << ": " << downloaded.error();
  // Finished is sent only once the whole body has arrived.
  const bool body_complete = c.error.rfind("The signature", 0) == 0;
  const nlohmann::json finished = {{"event", "Finished"}};
  EXPECT_EQ(!progress.messages.empty() && progress.messages.back() == finished, body_complete) << c.what;
}

// Both texts begin with "The signature", which the test above relies on to recognise a failure
// after a complete download.
constexpr const char* kFailed = "The signature verification failed";
constexpr const char* kOtherKey = "The signature was created with a different key than the one provided";

// A mismatch of keys gives kOtherKey, whether the configured key or the signing key is the
// stranger's; the right key over other bytes gives kFailed. The capped rows allow 64 * 1024 - 1 =
// 65535 bytes for a package of 65536, so a single byte too many is refused, with or without a
// declared length.
INSTANTIATE_TEST_SUITE_P(
    Packages, DownloadVerificationTest,
    ::testing::Values(
        Case{.what = "a valid signature"},
        Case{.what = "a valid legacy signature", .signed_as = Case::Signed::legacy},
        Case{.what = "one flipped byte", .served = Case::Served::flipped, .error = kFailed},
        Case{.what = "the wrong key", .key_of_stranger = true, .error = kOtherKey},
        Case{.what = "signed by another key", .signed_as = Case::Signed::by_stranger, .error = kOtherKey},
        Case{.what = "a signature of another file", .signed_as = Case::Signed::other_file, .error = kFailed},
        Case{.what = "an empty package", .served = Case::Served::nothing, .error = kFailed},
        Case{.what = "a 500", .faults = {"/packages/qmh.deb=status-500"},
             .error = "`Download request failed with status: 500 Internal Server Error`"},
        Case{.what = "a 404", .faults = {"/packages/qmh.deb=status-404"},
             .error = "`Download request failed with status: 404 Not Found`"},
        Case{.what = "a truncated download", .faults = {"/packages/qmh.deb=truncate"},
             .error = "error reading a body from connection: "},
        Case{.what = "a stalled server", .faults = {"/packages/qmh.deb=stall"}, .timeout = 400ms,
             .error = "error sending request for url (https://updates.qmh.localhost:"},
        Case{.what = "a package beyond the size cap", .max_bytes = 64 * 1024 - 1,
             .error = "the update package is larger than 65535 bytes"},
        Case{.what = "a package without a length beyond the size cap", .faults = {"/packages/qmh.deb=chunked"},
             .max_bytes = 64 * 1024 - 1, .error = "the update package is larger than 65535 bytes"}));

TEST(UpdateDownload, AnEmptyPackageGivesOnlyFinished) {
  UpdatePublisher publisher;
  const std::string signature = publisher.publish_package("empty.deb", "");
  http::HttpClient client(testing::trusting_client_options());
  Progress progress;
  auto downloaded = download_update(testing::test_config({}, publisher.keys().pubkey()),
                                    pending(publisher.url("packages/empty.deb"), signature), {}, client, progress.sink());
  // With no bytes received, neither Started nor Progress is sent. This differs from the non-empty
  // downloads, where Started comes first.
  const std::vector<nlohmann::json> only_finished{{{"event", "Finished"}}};
  EXPECT_EQ(progress.messages, only_finished);
  // minisign signs an empty file as well; the empty package is what it signed.
  EXPECT_TRUE(downloaded.ok()) << downloaded.error();
}

TEST(UpdateDownload, AStalledServerEndsWithinTheLimits) {
  UpdatePublisher publisher({"/packages/qmh.deb=stall"});
  http::HttpClient client(testing::trusting_client_options());
  auto config = testing::test_config({}, publisher.keys().pubkey());
  struct Case {
    std::optional<std::chrono::milliseconds> call_timeout;
    std::optional<std::chrono::milliseconds> check_timeout;
    std::chrono::milliseconds default_limit;
    std::chrono::milliseconds stall_limit;
    std::chrono::milliseconds expected;
  };
  // The first row ends by the call's own time-out, the second by the one kept in the update and
  // the third by the configured default. In the last row 600 ms without data end a download that
  // was allowed 30 s.
  const Case cases[] = {
      {300ms, 10s, 30s, 30s, 300ms},
      {std::nullopt, 400ms, 30s, 30s, 400ms},
      {std::nullopt, std::nullopt, 500ms, 30s, 500ms},
      // A silent server ends the download even under a long time-out.
      {std::nullopt, std::nullopt, 30s, 600ms, 600ms},
  };
  for (const auto& c : cases) {
    config.limits.download_timeout = c.default_limit;
    config.limits.stall_timeout = c.stall_limit;
    auto update = pending(publisher.url("packages/qmh.deb"), "");
    update.timeout = c.check_timeout;
    DownloadOptions options;
    options.timeout = c.call_timeout;
    Progress progress;
    const auto started = std::chrono::steady_clock::now();
    auto downloaded = download_update(config, update, options, client, progress.sink());
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(downloaded.ok());
    // A stall and a used-up time-out give the same text, so only the elapsed time tells them
    // apart.
    EXPECT_EQ(downloaded.error(), "error sending request for url (" + publisher.url("packages/qmh.deb") +
                                      "): operation timed out");
    EXPECT_GE(took, c.expected);
    EXPECT_LT(took, c.expected + 2s);
    EXPECT_TRUE(progress.messages.empty());
  }
}

// Headers given for the download replace the kept ones as a whole: in the last case X-Channel is
// not sent although the update carries it. Without given headers the kept ones go out. An Accept
// among the given headers also displaces the default application/octet-stream.
TEST(UpdateDownload, PackageRequestHeaders) {
  UpdatePublisher publisher;
  const std::string signature = publisher.publish_package("qmh.deb", package_of(1000));
  http::HttpClient client(testing::trusting_client_options());
  const auto config = testing::test_config({}, publisher.keys().pubkey());
  struct Case {
    http::Headers kept;
    std::optional<http::Headers> given;
    std::map<std::string, std::string> sent;
    std::vector<std::string> not_sent;
  };
  const Case cases[] = {
      {{}, std::nullopt, {{"accept", "application/octet-stream"}}, {}},
      {{{"X-Channel", "beta"}}, std::nullopt, {{"accept", "application/octet-stream"}, {"x-channel", "beta"}}, {}},
      {{{"X-Channel", "beta"}}, http::Headers{{"Accept", "*/*"}, {"X-Token", "t"}}, {{"accept", "*/*"}, {"x-token", "t"}},
       {"x-channel"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    auto update = pending(publisher.url("packages/qmh.deb"), signature);
    update.headers = c.kept;
    DownloadOptions options;
    options.headers = c.given;
    Progress progress;
    ASSERT_TRUE(download_update(config, update, options, client, progress.sink()).ok());
    const auto headers = publisher.host().requests(i + 1).at(i).at("headers");
    for (const auto& [name, value] : c.sent) EXPECT_EQ(headers.value(name, ""), value) << name;
    for (const auto& name : c.not_sent) EXPECT_FALSE(headers.contains(name)) << name;
    EXPECT_EQ(headers.value("user-agent", "").rfind("qmh-updater/", 0), 0u);
  }
}

}  // namespace
}  // namespace qmh::updater
