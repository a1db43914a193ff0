/*
 * Decodes a complete gzip or brotli body held in memory, through a 64 KiB buffer that is emptied
 * into the result after each step. Both functions want exactly one finished stream: a truncated or
 * damaged one, or bytes left over after its end, gives nullopt.
 */
#include "support/decompressed.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <memory>

namespace qmh::service::testing {

std::optional<std::string> gunzipped(const std::string& bytes) {
  z_stream stream{};
  // 15 is the largest window; the added 16 makes zlib expect a gzip header and trailer.
  if (inflateInit2(&stream, 15 + 16) != Z_OK) return std::nullopt;
  std::unique_ptr<z_stream, int (*)(z_stream*)> owned(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char piece[64 * 1024];
  int status = Z_OK;
  // On truncated input inflate stops making progress and returns Z_BUF_ERROR, which ends the loop.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(piece, sizeof piece - stream.avail_out);
  }
  if (status != Z_STREAM_END || stream.avail_in != 0) return std::nullopt;
  return out;
}

std::optional<std::string> unbrotlied(const std::string& bytes) {
  std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
  std::size_t available_in = bytes.size();
  const auto* next_in = reinterpret_cast<const uint8_t*>(bytes.data());
  std::string out;
  uint8_t piece[64 * 1024];
  for (;;) {
    std::size_t available_out = sizeof piece;
    uint8_t* next_out = piece;
    auto result = BrotliDecoderDecompressStream(state.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    out.append(reinterpret_cast<char*>(piece), sizeof piece - available_out);
    if (result == BROTLI_DECODER_RESULT_SUCCESS) return available_in == 0 ? std::optional(out) : std::nullopt;
    // All input was given at once, so a call for more means a truncated stream.
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
  }
}

}  // namespace qmh::service::testing
