#include "assets/inflate_asset.h"

#include <brotli/decode.h>

#include <memory>

namespace qmh::assets {
namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

std::optional<std::string> inflate_brotli(std::span<const unsigned char> compressed) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  // The buffer starts at the stored length and grows as needed. The
  // decoder's own output is taken as it comes: handing it a fixed buffer
  // that runs out mid-stream makes it set up its full window first, which
  // costs several times the decoding itself.
  std::string out;
  out.reserve(compressed.size());
  std::size_t available_in = compressed.size();
  const std::uint8_t* next_in = compressed.data();
  for (;;) {
    std::size_t available_out = 0;
    BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, nullptr, nullptr);
    std::size_t size = 0;
    while (const std::uint8_t* chunk = BrotliDecoderTakeOutput(decoder.get(), &size)) {
      if (size == 0) break;
      out.append(reinterpret_cast<const char*>(chunk), size);
    }
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return std::nullopt;
      return out;
    }
    if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;
  }
}

std::optional<std::string> inflate_asset(const EmbeddedAssetTable& table, std::string_view key) {
  const EmbeddedAsset* asset = table.find(key);
  if (!asset) return std::nullopt;
  return inflate_brotli(asset->compressed);
}

}  // namespace qmh::assets
