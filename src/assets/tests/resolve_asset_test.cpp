/*
 * Checks how a raw URL path becomes an embedded asset, first through resolve_asset and then
 * through serve_embedded_request, whose answers also carry a status and headers. Both run against
 * a small table that Fixture compresses at test time, and the parameter lists pair a path or URI
 * with the bytes and type expected. Two further tests build a table without a usable page to reach
 * the failure answers. The Brotli test stands apart: it hands inflate_brotli streams that were cut
 * short, extended or emptied.
 */
#include "assets/resolve_asset.h"

#include <gtest/gtest.h>

#include "assets/embedded_request.h"
#include "assets/inflate_asset.h"
#include "test_table.h"

namespace qmh::assets {
namespace {

using namespace std::string_literals;

// A case that expects these bytes under a path the table lacks is testing the fallback to
// /index.html.
const std::string kPage = "<!doctype html>\n<html><head><script type=\"module\" src=\"/assets/index-B1.js\"></script>"
                          "</head><body><div id=\"root\"></div></body></html>\n";
const std::string kScript = "import{a}from\"./core-D9.js\";console.log(a);";
const std::string kSvg = "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>";
// The s suffix keeps the three zero bytes. Built from a plain char pointer, the string would end
// at the first of them and hold just the 8 signature bytes.
const std::string kPng = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR rest"s;
const std::string kDocsPage = "<!DOCTYPE html><title>docs</title>";
const std::string kHelpPage = "<!DOCTYPE html><title>help</title>";
constexpr std::string_view kOrigin = "qmh://app.localhost";

class Fixture {
 public:
  // The order of these calls is free, since TestTable sorts its entries by path when table() is
  // called.
  Fixture() {
    table_.add("/index.html", kPage);
    table_.add("/assets/index-B1.js", kScript);
    table_.add("/logo.svg", kSvg);
    table_.add("/assets/logo_square-R.png", kPng);
    table_.add("/manifest.webmanifest", "{\"name\":\"qmh\"}");
    table_.add("/assets/pdf.worker.min-D1.mjs", "var w=1;");
    table_.add("/docs/index.html", kDocsPage);
    table_.add("/help.html", kHelpPage);
    // 0xE9 opens a three-byte UTF-8 sequence but is followed by '<', so the page holds one invalid
    // sequence, which the last path case expects as EF BF BD.
    table_.add("/broken.html", "<!DOCTYPE html><p>caf\xE9</p>");
    // A damaged stream counts as absent: resolution moves on.
    table_.add_stored("/damaged.js", "\x1b\x2f\x00\xa4\xff\xff");
  }
  // Not const, because each call rebuilds the table. Its entries point into strings owned by
  // table_, so the Fixture must outlive the returned reference.
  const EmbeddedAssetTable& table() { return table_.table(); }

 private:
  testing_support::TestTable table_;
};

struct Case {
  const char* raw_path;
  // A std::string rather than a char pointer, so that kPng's zero bytes take part in the
  // comparison.
  std::string bytes;
  const char* type;
};

class ResolveAssetTest : public testing::TestWithParam<Case> {};

TEST_P(ResolveAssetTest, FindsTheFileOrThePage) {
  Fixture fixture;
  Result<ResolvedAsset> asset = resolve_asset(fixture.table(), GetParam().raw_path);
  // Must stop the test on failure, because the lines below dereference the result.
  ASSERT_TRUE(asset.ok()) << asset.error();
  EXPECT_EQ(asset->bytes, GetParam().bytes) << "raw path: " << GetParam().raw_path;
  EXPECT_EQ(asset->mime_type, GetParam().type) << "raw path: " << GetParam().raw_path;
  // TestTable leaves everything after the entries empty, script hashes included, and no policy
  // header is expected from such a table.
  EXPECT_FALSE(asset->policy_header);
}

// The escaped cases pin that decoding comes before the lookup: %2D becomes '-' and %5C a
// backslash, which then separates folders like '/'. The manifest is found and returned with its
// own bytes, yet its expected type is text/html.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResolveAssetTest,
    testing::Values(Case{"", kPage, "text/html"}, Case{"/", kPage, "text/html"},
                    Case{"/index.html", kPage, "text/html"}, Case{"//index.html", kPage, "text/html"},
                    // The page's name without its extension, through the ".html" candidate.
                    Case{"/index", kPage, "text/html"}, Case{"/help", kHelpPage, "text/html"},
                    // A folder: its own "index.html".
                    Case{"/docs", kDocsPage, "text/html"}, Case{"/docs/", kDocsPage, "text/html"},
                    // Only one trailing "/" is dropped.
                    Case{"/docs//", kDocsPage, "text/html"},
                    Case{"/assets/", kPage, "text/html"},
                    // A route of the application is answered with the page.
                    Case{"/inventory/items/42", kPage, "text/html"},
                    Case{"/assets/index-B1.js", kScript, "text/javascript"},
                    Case{"/assets/index%2DB1.js", kScript, "text/javascript"},
                    Case{"/assets//index-B1.js", kScript, "text/javascript"},
                    Case{"/assets%5Cindex-B1.js", kScript, "text/javascript"},
                    Case{"/assets/pdf.worker.min-D1.mjs", "var w=1;", "text/javascript"},
                    Case{"/logo.svg", kSvg, "image/svg+xml"},
                    Case{"/assets/logo_square-R.png", kPng, "image/png"},
                    Case{"/manifest.webmanifest", "{\"name\":\"qmh\"}", "text/html"},
                    // Missing files: the page, typed by content, except under an SVG name.
                    Case{"/assets/missing-X.js", kPage, "text/html"},
                    Case{"/assets/missing-X.svg", kPage, "image/svg+xml"},
                    Case{"/damaged.js", kPage, "text/html"},
                    // ".." stays in the key, so it never climbs out, not even to the script.
                    Case{"/assets/x/../index-B1.js", kPage, "text/html"},
                    Case{"/%2E%2E/index-B1.js", kPage, "text/html"},
                    Case{"/assets/index-B1.js%00.png", kPage, "text/html"},
                    // A page is served as valid UTF-8.
                    Case{"/broken.html", "<!DOCTYPE html><p>caf\xEF\xBF\xBD</p>", "text/html"}));

TEST(ResolveAssetWithoutPage, FailsNamingThePath) {
  testing_support::TestTable table;
  table.add("/assets/index-B1.js", kScript);
  // The page exists by name but its bytes are no Brotli stream, so even the fallback has nothing
  // to give.
  table.add_stored("/index.html", "not brotli at all");
  // The error names the table key without its leading "/", and an empty path is reported as
  // index.html. std::pair decays the literals to const char*, which gives both pairs one type.
  for (auto [raw, text] : {std::pair{"/inventory", "asset not found: inventory"}, std::pair{"", "asset not found: index.html"}}) {
    Result<ResolvedAsset> asset = resolve_asset(table.table(), raw);
    ASSERT_FALSE(asset.ok());
    EXPECT_EQ(asset.error(), text);
  }
}

TEST(InflateBrotli, RefusesTruncatedAndTrailingBytes) {
  testing_support::TestTable table;
  // The long run of equal bytes shrinks to a tiny stream, so inflating it must yield far more
  // bytes than went in.
  table.add("/a", std::string(100'000, 'x') + kScript);
  // Refers into the vector that table() clears and refills, so table() must not be called again
  // while asset is in use.
  const EmbeddedAsset& asset = table.table().assets.front();
  std::string stored(reinterpret_cast<const char*>(asset.compressed.data()), asset.compressed.size());
  EXPECT_EQ(inflate_brotli(asset.compressed), std::string(100'000, 'x') + kScript);
  std::string truncated = stored.substr(0, stored.size() - 1);
  std::string trailing = stored + "x";
  // The empty string is refused too: even empty content takes at least one byte as a Brotli
  // stream.
  for (const std::string& damaged : {truncated, trailing, std::string()}) {
    EXPECT_FALSE(inflate_brotli({reinterpret_cast<const unsigned char*>(damaged.data()), damaged.size()}));
  }
}

struct RequestCase {
  const char* uri;
  int status;
  std::string body;
  const char* type;
};

class ServeEmbeddedRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(ServeEmbeddedRequestTest, AnswersWithOriginAndType) {
  Fixture fixture;
  SchemeResponse response = serve_embedded_request(fixture.table(), GetParam().uri, kOrigin);
  EXPECT_EQ(response.status, GetParam().status);
  EXPECT_EQ(response.body, GetParam().body);
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // Vectors compare in order, so the origin header must come first here.
  EXPECT_EQ(response.headers,
            (Headers{{"Access-Control-Allow-Origin", "qmh://app.localhost"}, {"Content-Type", GetParam().type}}));
}

// The query and the fragment are cut at whichever comes first. In "index-B1.js#x?y" a cut at '?'
// alone would leave "index-B1.js#x", which is not in the table.
INSTANTIATE_TEST_SUITE_P(
    Uris, ServeEmbeddedRequestTest,
    testing::Values(RequestCase{"qmh://app.localhost/", 200, kPage, "text/html"},
                    RequestCase{"qmh://app.localhost", 200, kPage, "text/html"},
                    RequestCase{"qmh://app.localhost/assets/index-B1.js?v=3#top", 200, kScript, "text/javascript"},
                    RequestCase{"qmh://app.localhost/assets/index-B1.js#x?y", 200, kScript, "text/javascript"},
                    RequestCase{"qmh://app.localhost/inventory?tab=2", 200, kPage, "text/html"},
                    // Another root is never looked up in the table.
                    RequestCase{"qmh://other.localhost/assets/index-B1.js", 200, kPage, "text/html"},
                    RequestCase{"qmh-asset://asset.localhost/assets/index-B1.js", 200, kPage, "text/html"}));

TEST(ServeEmbeddedRequestFailure, AnswersFiveHundredAsPlainText) {
  testing_support::TestTable table;
  table.add("/assets/index-B1.js", kScript);
  // With no page in the table, an application route cannot fall back and the resolver's error text
  // becomes the body.
  SchemeResponse response = serve_embedded_request(table.table(), "qmh://app.localhost/reports?x=1", kOrigin);
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "asset not found: reports");
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // The failure answer lists its type before the origin, the reverse of a successful one.
  EXPECT_EQ(response.headers,
            (Headers{{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", "qmh://app.localhost"}}));
}

}  // namespace
}  // namespace qmh::assets
