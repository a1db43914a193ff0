/*
 * Drives serve_temp_file_request against real files, links and a FIFO on disk, and compares
 * status, headers in order, and body with what each case states. TempFolders builds a fresh tree
 * for each test and supplies the scope: one folder, plus a predicate that admits a single file
 * outside it. The parameterised test turns a case's path into an encoded URI, sends it, and reads
 * the expected body back from the same file. Multipart answers have their own test because their
 * boundary differs from one response to the next, and range_boundary itself is sampled at the end.
 */
#include "assets/temp_file_request.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "assets/range_boundary.h"

namespace qmh::assets {
namespace {

namespace fs = std::filesystem;
using Headers = std::vector<std::pair<std::string, std::string>>;
// Handed to the server and expected back in the 200, 206, 403 and 404 answers; the 416 cases
// expect Content-Range alone.
constexpr std::string_view kOrigin = "qmh://app.localhost";

// What the page's encodeURIComponent gives for a path.
std::string encode_component(const std::string& text) {
  // "/" is not among these, so an absolute path travels as a single component that begins with
  // %2F.
  static constexpr std::string_view kKept = "-_.!~*'()";
  std::string out;
  // The unsigned type matters: std::isalnum is undefined for negative values, which bytes from
  // 0x80 up would be where char is signed.
  for (unsigned char c : text) {
    if (std::isalnum(c) || kKept.find(static_cast<char>(c)) != std::string_view::npos) {
      out.push_back(static_cast<char>(c));
    } else {
      // Room for '%', two hex digits and the terminating zero; a space becomes "%20".
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

// Byte i is i % 251. As 251 is prime, the pattern does not line up with round offsets, so a slice
// taken from the wrong place differs: offset 0 holds 0, offset 1,024,000 holds 171 and offset
// 4,999,990 holds 70.
std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

// A temporary folder in scope, a folder beside it out of scope, and the
// files and links the cases name.
class TempFolders {
 public:
  TempFolders() {
    // mkdtemp overwrites the X's in place, which needs a writable array, and gives each fixture a
    // folder of its own.
    char name[] = "/tmp/qmh-asset-protocol-XXXXXX";
    root_ = fs::path(::mkdtemp(name));
    temp_ = root_ / "temp";
    outside_ = root_ / "outside";
    // The folders come first, because write() opens files but creates no parent folders.
    fs::create_directories(temp_ / "sub");
    fs::create_directories(temp_ / "folder");
    fs::create_directories(outside_);
    write("temp/small.txt", std::string(100, 'a'));
    // Large enough that the 1,024,000-byte cap on an open-ended range shows.
    write("temp/big.bin", pattern(5'000'000));
    // The explicit length 16 carries the zero bytes of the PNG header into the string; with the
    // 9000 that follow, the file has the 9016 bytes its case expects.
    write("temp/sub/label_1_0.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(9000, 'p'));
    // A three-byte UTF-8 mark and nine characters of text make the 12 bytes of the report.csv
    // case.
    write("temp/report.csv", "\xEF\xBB\xBFname,qty\n");
    write("temp/has space & #.txt", "spaced");
    write("outside/secret.txt", "secret");
    write("outside/picked.pdf", "%PDF-1.4 picked");
    // Two links lead out of the folder, one to a file and one to a directory, and the third stays
    // inside. Refusing every link would break the third; checking the path as written would let
    // the first two through.
    fs::create_symlink(outside_ / "secret.txt", temp_ / "link-to-secret.txt");
    fs::create_symlink(outside_, temp_ / "link-to-outside");
    fs::create_symlink(temp_ / "small.txt", temp_ / "link-to-small.txt");
    ::mkfifo((temp_ / "pipe").c_str(), 0600);
  }
  // remove_all deletes links themselves and does not follow them.
  ~TempFolders() { fs::remove_all(root_); }

  void write(const std::string& relative, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is in the file
    // before the next step reads it.
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  // Opening follows links, so "temp/link-to-small.txt" yields the 100 bytes of small.txt.
  std::string content(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path path(const std::string& relative) const { return root_ / relative; }
  // The lambda holds its own copy of the picked path and compares it with the resolved one. It
  // admits picked.pdf and leaves secret.txt, in the same folder, refused.
  TempFileScope scope() const {
    fs::path picked = outside_ / "picked.pdf";
    return TempFileScope{temp_, [picked](const fs::path& resolved) { return resolved == picked; }};
  }

 private:
  fs::path root_, temp_, outside_;
};

// An offset and a length within the whole file: "bytes=-10" on 5,000,000 bytes is start 4,999,990
// and size 10.
struct Slice {
  std::uint64_t start;
  std::uint64_t size;
};

struct Case {
  // Becomes part of the GoogleTest test name, so it must be unique and use just letters, digits
  // and underscores.
  const char* name;
  // Relative to the fixture's root; a leading "!" is sent as written.
  std::string file;
  const char* method;
  // nullopt sends no Range at all, which is different from a malformed one: the first gives 200,
  // the second 416.
  std::optional<std::string> range;
  int status;
  Headers headers;
  std::optional<Slice> body;  // nullopt: empty body
};

class ServeTempFileTest : public testing::TestWithParam<Case> {};

TEST_P(ServeTempFileTest, AnswersAsTheProtocolSays) {
  TempFolders folders;
  const Case& c = GetParam();
  std::string uri = "qmh-asset://asset.localhost/";
  // Lets a case send what encoding a fixture path could not produce: a relative path, an empty
  // one, or one outside the fixture's tree.
  if (c.file.starts_with('!')) {
    uri += c.file.substr(1);
  } else {
    uri += encode_component(folders.path(c.file).string());
  }
  // Every request carries a query, which must be removed before the path is decoded. A '#' in a
  // file name is safe from that cut because it is sent as %23.
  uri += "?cache=1";
  // The range is a view into the case's own string, which outlives the call.
  TempFileRequest request{uri, c.method, c.range ? std::optional<std::string_view>(*c.range) : std::nullopt};
  SchemeResponse response = serve_temp_file_request(request, folders.scope(), kOrigin);

  EXPECT_EQ(response.status, c.status);
  EXPECT_EQ(response.headers, c.headers);
  if (c.body) {
    std::string whole = folders.content(c.file);
    EXPECT_EQ(response.body, whole.substr(c.body->start, c.body->size));
  } else {
    EXPECT_EQ(response.body, "");
  }
}

const std::pair<std::string, std::string> kAllowOrigin{"Access-Control-Allow-Origin", "qmh://app.localhost"};
// Refusals and missing files carry this header and nothing else, so neither type nor length is
// told.
const Headers kOnlyOrigin{kAllowOrigin};

// The headers of a single-range 206, in the order expected. The end in Content-Range is inclusive:
// "bytes=0-" is capped to "bytes 0-1023999/5000000", and the length is 1023999 - 0 + 1 = 1024000.
Headers ranged(const char* type, const char* range, const char* length) {
  return {kAllowOrigin,
          {"Content-Type", type},
          {"Accept-Ranges", "bytes"},
          {"Access-Control-Expose-Headers", "content-range"},
          {"Content-Range", range},
          {"Content-Length", length}};
}

// Without a Range the large file comes whole; the cap applies to the open-ended range. HEAD keeps
// the headers of GET, length included, and drops the body. A missing file inside the folder is
// 404, but one behind a link that leads out is 403, so the answer does not reveal what exists
// there. A ".." is refused even where it would end inside the folder.
INSTANTIATE_TEST_SUITE_P(
    Requests, ServeTempFileTest,
    testing::Values(
        Case{"whole_small_file", "temp/small.txt", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "text/plain"}, {"Content-Length", "100"}}, Slice{0, 100}},
        Case{"head_has_no_body", "temp/small.txt", "HEAD", {}, 200,
             {kAllowOrigin, {"Content-Type", "text/plain"}, {"Content-Length", "100"}}, std::nullopt},
        Case{"type_by_content", "temp/sub/label_1_0.png", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "image/png"}, {"Content-Length", "9016"}}, Slice{0, 9016}},
        Case{"plain_text_mark_gives_way_to_extension", "temp/report.csv", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "text/csv"}, {"Content-Length", "12"}}, Slice{0, 12}},
        Case{"whole_large_file", "temp/big.bin", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "application/octet-stream"}, {"Content-Length", "5000000"}},
             Slice{0, 5'000'000}},
        Case{"name_with_reserved_characters", "temp/has space & #.txt", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "text/plain"}, {"Content-Length", "6"}}, Slice{0, 6}},
        Case{"link_inside_the_folder", "temp/link-to-small.txt", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "text/plain"}, {"Content-Length", "100"}}, Slice{0, 100}},
        Case{"first_hundred_bytes", "temp/big.bin", "GET", "bytes=0-99", 206,
             ranged("application/octet-stream", "bytes 0-99/5000000", "100"), Slice{0, 100}},
        Case{"open_ended_range_is_capped", "temp/big.bin", "GET", "bytes=0-", 206,
             ranged("application/octet-stream", "bytes 0-1023999/5000000", "1024000"), Slice{0, 1'024'000}},
        Case{"suffix_range", "temp/big.bin", "GET", "bytes=-10", 206,
             ranged("application/octet-stream", "bytes 4999990-4999999/5000000", "10"), Slice{4'999'990, 10}},
        Case{"range_past_the_end", "temp/big.bin", "GET", "bytes=6000000-", 416,
             {{"Content-Range", "bytes */5000000"}}, std::nullopt},
        Case{"malformed_range", "temp/big.bin", "GET", "bytes=9-1", 416, {{"Content-Range", "bytes */5000000"}},
             std::nullopt},
        Case{"missing_file", "temp/none.txt", "GET", {}, 404, kOnlyOrigin, std::nullopt},
        Case{"missing_folder", "temp/none/x.txt", "GET", {}, 404, kOnlyOrigin, std::nullopt},
        Case{"picked_file_outside", "outside/picked.pdf", "GET", {}, 200,
             {kAllowOrigin, {"Content-Type", "application/pdf"}, {"Content-Length", "15"}}, Slice{0, 15}},
        // Nothing outside the folder, however it is named.
        Case{"file_outside", "outside/secret.txt", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"link_to_a_file_outside", "temp/link-to-secret.txt", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"through_a_linked_folder", "temp/link-to-outside/secret.txt", "GET", {}, 403, kOnlyOrigin,
             std::nullopt},
        Case{"missing_behind_a_linked_folder", "temp/link-to-outside/none.txt", "GET", {}, 403, kOnlyOrigin,
             std::nullopt},
        Case{"parent_component", "temp/sub/../../outside/secret.txt", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"parent_component_inside", "temp/sub/../small.txt", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"the_folder_itself", "temp", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"a_folder_below", "temp/folder", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        // A FIFO would block a reader; it is refused at once.
        Case{"fifo", "temp/pipe", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"relative_path", "!small.txt", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"system_file", "!%2Fetc%2Fpasswd", "GET", {}, 403, kOnlyOrigin, std::nullopt},
        Case{"empty_path", "!", "GET", {}, 403, kOnlyOrigin, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Splits a multipart/byteranges body at its boundary.
TEST(ServeTempFileMultipart, OnePartPerRangeThenTheClosingDelimiter) {
  TempFolders folders;
  std::string uri = "qmh-asset://asset.localhost/" + encode_component(folders.path("temp/big.bin").string());
  // The middle range starts past the 5,000,000 bytes and is left out, while the other two are
  // still answered in the order asked.
  TempFileRequest request{uri, "GET", std::string_view("bytes=10-19, 7000000-, 4999990-")};
  SchemeResponse response = serve_temp_file_request(request, folders.scope(), kOrigin);
  ASSERT_EQ(response.status, 206);
  std::string type;
  for (const auto& [name, value] : response.headers) {
    if (name == "Content-Type") type = value;
  }
  const std::string prefix = "multipart/byteranges; boundary=";
  // Must hold before the substr below, which throws if the type is shorter than the prefix.
  ASSERT_TRUE(type.starts_with(prefix)) << type;
  const std::string boundary = type.substr(prefix.size());
  const std::string whole = folders.content("temp/big.bin");
  // Each part opens with a line break, the first one included. The open-ended last range runs to
  // the end of the file, so substr without a length gives its 10 bytes.
  const std::string expected = "\r\n--" + boundary + "\r\ncontent-type: application/octet-stream\r\n" +
                               "content-range: bytes 10-19/5000000\r\n\r\n" + whole.substr(10, 10) + "\r\n--" +
                               boundary + "\r\ncontent-type: application/octet-stream\r\n" +
                               "content-range: bytes 4999990-4999999/5000000\r\n\r\n" + whole.substr(4'999'990) +
                               "\r\n--" + boundary + "--\r\n";
  EXPECT_EQ(response.body, expected);
}

// Thirty bytes take 60 hex digits when each is padded to two, and no fewer than 30 when leading
// zeros are dropped; both bounds follow from that.
TEST(RangeBoundary, FreshLowerCaseHexOfThirtyBytes) {
  std::map<std::string, int> seen;
  for (int i = 0; i < 50; ++i) {
    std::string boundary = range_boundary();
    EXPECT_GE(boundary.size(), 30u);
    EXPECT_LE(boundary.size(), 60u);
    EXPECT_EQ(boundary.find_first_not_of("0123456789abcdef"), std::string::npos) << boundary;
    ++seen[boundary];
  }
  // One repeated boundary would leave 49 keys.
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace qmh::assets
