// Prints what serving the embedded web application costs: the median time
// to inflate and serve its largest script per request, and the size of the
// compressed table against the raw build output. Not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "assets/embedded_request.h"
#include "assets/inflate_asset.h"

int main(int argc, char** argv) {
  using namespace qmh::assets;
  // The optional argument is the number of rounds. atoi() gives 0 for text that is no number, and
  // the lower bound of 1 keeps `millis` from being empty below.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const EmbeddedAssetTable& table = embedded_asset_table();

  std::size_t raw = 0, stored = 0;
  std::set<const unsigned char*> blobs;
  std::string_view largest;
  std::size_t largest_size = 0;
  for (const EmbeddedAsset& asset : table.assets) {
    // An asset that does not inflate counts as empty: it adds nothing to `raw` and cannot become
    // the largest script.
    const std::size_t size = inflate_brotli(asset.compressed).value_or(std::string()).size();
    raw += size;
    // Paths that share one blob add its size once, told by address, while `raw` counts each path.
    if (blobs.insert(asset.compressed.data()).second) stored += asset.compressed.size();
    const bool script = asset.path.ends_with(".js") || asset.path.ends_with(".mjs");
    if (script && size > largest_size) {
      largest = asset.path;
      largest_size = size;
    }
  }
  std::printf("table: %zu files, %zu bytes raw, %zu bytes stored (%.1f %%)\n", table.assets.size(), raw, stored,
              raw ? 100.0 * static_cast<double>(stored) / static_cast<double>(raw) : 0.0);
  if (largest.empty()) {
    std::printf("no script in the table\n");
    return 0;
  }

  const std::string uri = "qmh://app.localhost" + std::string(largest);
  std::vector<double> millis;
  for (int i = 0; i < rounds; ++i) {
    // The clock covers the request alone; the check and the bookkeeping fall outside it.
    const auto start = std::chrono::steady_clock::now();
    SchemeResponse response = serve_embedded_request(table, uri, "qmh://app.localhost");
    const auto end = std::chrono::steady_clock::now();
    // An error answer carries a message as its body, so comparing sizes keeps failed requests out
    // of the timings.
    if (response.body.size() != largest_size) {
      std::fprintf(stderr, "%s served %zu bytes, expected %zu\n", uri.c_str(), response.body.size(), largest_size);
      return 1;
    }
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  // Sorting puts the minimum first, the maximum last and the median in the middle; with 50 rounds
  // that is index 25, the upper of the two middle values.
  std::sort(millis.begin(), millis.end());
  const EmbeddedAsset* asset = table.find(largest);
  std::printf("largest script %.*s: %zu bytes raw, %zu stored; median %.2f ms per request (min %.2f, max %.2f, %d rounds)\n",
              static_cast<int>(largest.size()), largest.data(), largest_size, asset->compressed.size(),
              millis[millis.size() / 2], millis.front(), millis.back(), rounds);
  return 0;
}
