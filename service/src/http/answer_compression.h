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

// The body in that encoding; nothing when the library fails.
std::optional<std::string> compressed(std::string_view body, AnswerEncoding encoding);

// Compresses a JSON answer of more than a few KiB in place when the request
// accepts it, and says the answer varies by Accept-Encoding.
void compress_answer(const httplib::Request& request, httplib::Response& response);

}  // namespace qmh::service
