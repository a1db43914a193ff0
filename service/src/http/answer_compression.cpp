/*
 * Picks a coding from Accept-Encoding and packs answer bodies with Brotli or gzip.
 * compress_answer() works on a finished JSON response in place, while set_text_answer() packs its
 * text first and then hands it over through a content provider. Both go through answer_encoding()
 * for size and acceptance and through compressed() for the bytes, and when either gives nothing
 * the plain body is sent.
 */
#include "http/answer_compression.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <cctype>
#include <charconv>
#include <memory>

namespace qmh::service {
namespace {

// Smaller answers gain too little to be worth the work on either side.
constexpr std::size_t kMinCompressedBytes = 4 * 1024;
// Fast settings: the answers are made per request, and a 30 MiB list at these
// levels is compressed in a fraction of the time it takes to parse.
constexpr int kBrotliQuality = 4;
constexpr int kGzipLevel = 4;

// The casts matter: std::isspace and std::tolower are undefined for a negative char, and a header
// byte above 127 may be one.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// "q=0", "q=0.0" and the like refuse a coding; a q that is not a number is read as acceptance.
bool refused(std::string_view parameters) {
  while (!parameters.empty()) {
    auto end = parameters.find(';');
    auto parameter = trimmed(parameters.substr(0, end));
    // At the last parameter find() gives npos: substr(0, npos) took the whole rest, and the empty
    // view ends the loop.
    parameters = end == std::string_view::npos ? std::string_view() : parameters.substr(end + 1);
    if (parameter.size() < 2 || std::tolower(static_cast<unsigned char>(parameter[0])) != 'q' || parameter[1] != '=')
      continue;
    auto value = trimmed(parameter.substr(2));
    double q = 1;
    auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), q);
    // The first q decides. "q=0.000" is refused, "q=0.5" is not, and "q=0x" stops before the x and
    // so counts as accepted.
    return error == std::errc() && rest == value.data() + value.size() && q <= 0;
  }
  return false;
}

std::optional<std::string> brotli(std::string_view body) {
  // The bound is 0 when the size cannot be represented, which out.empty() catches. size goes in as
  // the room available and comes back as the bytes written.
  std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
  std::size_t size = out.size();
  if (out.empty() || !BrotliEncoderCompress(kBrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, body.size(),
                                            reinterpret_cast<const uint8_t*>(body.data()), &size,
                                            reinterpret_cast<uint8_t*>(out.data())))
    return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<std::string> gzip(std::string_view body) {
  z_stream stream{};
  // 15 window bits, plus 16 for the gzip wrapper instead of zlib's.
  if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  // deflateEnd frees zlib's state on every return below, including the failed one.
  std::unique_ptr<z_stream, int (*)(z_stream*)> owned(&stream, deflateEnd);
  // Room for the whole result, since deflate() is called just once: with Z_FINISH, anything but
  // Z_STREAM_END means the output is incomplete.
  std::string out(deflateBound(&stream, static_cast<uLong>(body.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return std::nullopt;
  out.resize(stream.total_out);
  return out;
}

// A prefix test, so "application/json; charset=utf-8" counts too.
bool is_json(const httplib::Response& response) {
  return response.get_header_value("Content-Type").rfind("application/json", 0) == 0;
}

}  // namespace

const char* encoding_name(AnswerEncoding encoding) { return encoding == AnswerEncoding::brotli ? "br" : "gzip"; }

std::optional<AnswerEncoding> answer_encoding(const httplib::Request& request, std::size_t body_bytes) {
  // A body of exactly 4096 bytes stays plain; 4097 is the first size packed.
  if (body_bytes <= kMinCompressedBytes) return std::nullopt;
  return accepted_encoding(request.get_header_value("Accept-Encoding"));
}

// Brotli returns at once and gzip only sets a flag, so order and weights above zero do not matter:
// "gzip, br;q=0.1" gives Brotli, "br;q=0, gzip" gives gzip. A bare "*" names neither and gives
// none.
std::optional<AnswerEncoding> accepted_encoding(std::string_view accept_encoding) {
  bool gzip_accepted = false;
  while (!accept_encoding.empty()) {
    auto end = accept_encoding.find(',');
    auto item = accept_encoding.substr(0, end);
    accept_encoding = end == std::string_view::npos ? std::string_view() : accept_encoding.substr(end + 1);
    auto semicolon = item.find(';');
    auto coding = trimmed(item.substr(0, semicolon));
    if (semicolon != std::string_view::npos && refused(item.substr(semicolon + 1))) continue;
    if (equals_ignoring_case(coding, "br")) return AnswerEncoding::brotli;
    if (equals_ignoring_case(coding, "gzip")) gzip_accepted = true;
  }
  if (gzip_accepted) return AnswerEncoding::gzip;
  return std::nullopt;
}

std::optional<std::string> compressed(std::string_view body, AnswerEncoding encoding) {
  // Both libraries take the length as an unsigned int or size_t; zlib's is 32 bits.
  if (encoding == AnswerEncoding::gzip && body.size() > UINT32_MAX) return std::nullopt;
  return encoding == AnswerEncoding::brotli ? brotli(body) : gzip(body);
}

void compress_answer(const httplib::Request& request, httplib::Response& response) {
  if (response.body.size() <= kMinCompressedBytes || !is_json(response) || response.has_header("Content-Encoding"))
    return;
  // Set before the choice, since a cache must also keep the plain answer apart from the compressed
  // one.
  response.set_header("Vary", "Accept-Encoding");
  auto encoding = answer_encoding(request, response.body.size());
  if (!encoding) return;
  auto body = compressed(response.body, *encoding);
  if (!body) return;
  response.body = std::move(*body);
  response.set_header("Content-Encoding", encoding_name(*encoding));
  // cpp-httplib 0.11 has already counted the body when this handler runs.
  if (response.has_header("Content-Length")) {
    // set_header() adds a value beside an existing one, so the old length has to go first.
    response.headers.erase("Content-Length");
    response.set_header("Content-Length", std::to_string(response.body.size()));
  }
}

void set_text_answer(const httplib::Request& request, httplib::Response& response, std::string body,
                     const std::string& content_type) {
  response.set_header("Vary", "Accept-Encoding");
  if (auto encoding = answer_encoding(request, body.size())) {
    if (auto packed = compressed(body, *encoding)) {
      body = std::move(*packed);
      response.set_header("Content-Encoding", encoding_name(*encoding));
    }
  }
  // The provider runs after this function has returned, so the lambda shares ownership of the
  // body. A shared_ptr also lets the std::function holding the lambda be copied.
  auto shared = std::make_shared<const std::string>(std::move(body));
  response.set_content_provider(shared->size(), content_type,
                                [shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(shared->data() + offset, length);
                                });
}

}  // namespace qmh::service
