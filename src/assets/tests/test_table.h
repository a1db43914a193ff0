#pragma once
// A small asset table built at test time, compressed as the build step
// does, so resolution is tested without the web build.
#include <brotli/encode.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "assets/embedded_asset_table.h"

namespace qmh::assets::testing_support {

class TestTable {
 public:
  // `stored` as given: for entries whose stream is meant to be broken.
  void add_stored(std::string path, std::string stored) {
    paths_.push_back(std::move(path));
    blobs_.push_back(std::move(stored));
  }
  void add(std::string path, const std::string& content) {
    std::string out(BrotliEncoderMaxCompressedSize(content.size()) + 16, '\0');
    std::size_t size = out.size();
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                          reinterpret_cast<const std::uint8_t*>(content.data()), &size,
                          reinterpret_cast<std::uint8_t*>(out.data()));
    out.resize(size);
    add_stored(std::move(path), std::move(out));
  }
  const EmbeddedAssetTable& table() {
    assets_.clear();
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      const auto* data = reinterpret_cast<const unsigned char*>(blobs_[i].data());
      assets_.push_back({paths_[i], {data, blobs_[i].size()}});
    }
    std::sort(assets_.begin(), assets_.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    table_ = EmbeddedAssetTable{assets_, {}, {}};
    return table_;
  }

 private:
  std::deque<std::string> paths_;
  std::deque<std::string> blobs_;
  std::vector<EmbeddedAsset> assets_;
  EmbeddedAssetTable table_;
};

}  // namespace qmh::assets::testing_support
