#pragma once
// JSON answers leave compressed when the client accepts it: a big store's
// lists are tens of MiB of JSON, a tenth of that compressed.
#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

enum class AnswerEncoding { brotli, gzip };

// The encoding a request's Accept-Encoding allows, Brotli before gzip; none
// when it names neither, or refuses both with q=0.
std::optional<AnswerEncoding> accepted_encoding(std::string_view accept_encoding);

// The encoding an answer of this many bytes leaves in for the request: none
// for a small one, or when the request accepts neither.
std::optional<AnswerEncoding> answer_encoding(const httplib::Request& request, std::size_t body_bytes);

// Its Content-Encoding name.
const char* encoding_name(AnswerEncoding encoding);

// The body in that encoding; nothing when the library fails.
std::optional<std::string> compressed(std::string_view body, AnswerEncoding encoding);

// Compresses a JSON answer of more than a few KiB in place when the request
// accepts it, and says the answer varies by Accept-Encoding.
void compress_answer(const httplib::Request& request, httplib::Response& response);

// Sets a text answer of another type (a CSV report), compressed here as a JSON
// answer would be. The server library would compress a text/ type itself, at
// its slowest Brotli setting (seconds for a few MiB); an answer given as
// content of a known length is left as it is.
void set_text_answer(const httplib::Request& request, httplib::Response& response, std::string body,
                     const std::string& content_type);

}  // namespace qmh::service
