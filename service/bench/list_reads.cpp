/*
 * Times reads through a client the caller supplies and prints one row per list or search text. For
 * the lists, each round makes the answer stale, reads it twice and, if the second read carried an
 * ETag for every path, reads it a third time with those tags. The search sends each text in a
 * series of distinct queries. Failed requests add to the caller's error count and do not stop the
 * run. Both functions share the client, so the decompression setting changed for the lists is put
 * back before returning.
 */
#include "list_reads.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "rest/inventory/sample_inventory.h"

namespace qmh::service::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kListRounds = 5;
constexpr int kSearchRounds = 31;

// Sorts its own copy, so the caller's order is kept. Takes the element at size / 2: index 2 of 5
// values, index 15 of 31, and the upper of the two middle ones for an even count.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double ms_since(Clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// A query parameter no list route reads: each value asks for an answer not built before.
std::string with_fresh(const std::string& path, int round) {
  // "/api/v1/customers" in round 3 becomes "/api/v1/customers?fresh=3"; a path that already has a
  // query gets "&fresh=3".
  return path + (path.find('?') == std::string::npos ? "?" : "&") + "fresh=" + std::to_string(round);
}

struct ListRead {
  const char* name;
  std::vector<std::string> paths;  // read one after another, as the app pages them
  // The catalogue answers every query other than none as a page: it is made
  // anew by a write to the workspace's categories instead of a fresh query.
  bool rebuilt_by_write = false;
};

std::vector<ListRead> list_reads() {
  const std::string main_store = sample::kHarborMainStoreId;
  std::vector<std::string> waiver_pages, bare_waiver_pages;
  // Offsets run 0, 200, ... 2000, which makes 11 pages; the same bound appears in the load bench's
  // waiver pages.
  for (int offset = 0; offset < 2005; offset += 200) {
    waiver_pages.push_back("/api/v1/waivers?limit=200&offset=" + std::to_string(offset));
    bare_waiver_pages.push_back(waiver_pages.back() + "&omit=signatures");
  }
  return {
      {"catalogue, 10,009 products", {"/api/v1/products"}, true},
      {"invoices of Main Store", {"/api/v1/invoices?location_id=" + main_store}},
      {"journal, 20,304 entries", {"/api/v1/journal-entries"}},
      {"waivers, 11 pages", waiver_pages},
      {"waivers, 11 pages, no images", bare_waiver_pages},
      {"transit movements", {"/api/v1/transit/movements"}},
      {"transit balances", {"/api/v1/transit/balances"}},
      {"customers", {"/api/v1/customers"}},
      {"returns", {"/api/v1/returns"}},
      {"accounts", {"/api/v1/accounts"}},
      {"activity log", {"/api/v1/activity-log"}},
  };
}

// What one pass over a list's paths gave. The time covers all its pages together, not one request.
struct Pass {
  double ms = 0;
  std::size_t bytes = 0;
  std::vector<std::string> tags;  // each path's ETag, empty when none came
  int not_modified = 0;
};

// Reads every path once; with tags, as a revalidation of those answers.
Pass read_all(httplib::Client& client, const httplib::Headers& headers, const std::vector<std::string>& paths,
              const std::vector<std::string>& tags, long& errors) {
  Pass pass;
  auto begin = Clock::now();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    httplib::Headers sent = headers;
    // The first two passes of a round send no tags, so they are plain reads; an empty tag is
    // skipped because it has nothing to revalidate.
    if (i < tags.size() && !tags[i].empty()) sent.emplace("If-None-Match", tags[i]);
    auto result = client.Get(paths[i], sent);
    if (!result || (result->status != 200 && result->status != 304)) {
      ++errors;
      // Keeps tags in step with paths after a failure, so tags[i] still belongs to paths[i] in the
      // next pass. The empty entry also makes all_tagged false.
      pass.tags.emplace_back();
      continue;
    }
    pass.bytes += result->body.size();
    // Adds 1 for a 304 and 0 for a 200.
    pass.not_modified += result->status == 304;
    pass.tags.push_back(result->get_header_value("ETag"));
  }
  pass.ms = ms_since(begin);
  return pass;
}

bool all_tagged(const std::vector<std::string>& tags) {
  // none_of is true for an empty range, so the emptiness check stops a list without tags from
  // counting as tagged.
  return !tags.empty() && std::none_of(tags.begin(), tags.end(), [](const auto& tag) { return tag.empty(); });
}

void new_category(httplib::Client& client, const httplib::Headers& headers, int round, long& errors) {
  // The round number keeps the names of one run apart, so each round is a real write.
  nlohmann::json body = {{"name", "Bench category " + std::to_string(round)}};
  auto result = client.Post("/api/v1/categories", headers, body.dump(), "application/json");
  if (!result || result->status != 201) ++errors;
}

}  // namespace

void time_list_answers(httplib::Client& client, const httplib::Headers& headers, long& errors) {
  // The bytes as they leave the service: compressed, as a browser accepts them.
  httplib::Headers compressed = headers;
  compressed.emplace("Accept-Encoding", "br, gzip");
  // Leaves bodies as received, so body.size() counts compressed bytes; with decompression on, the
  // column would show the size of the JSON instead.
  client.set_decompress(false);
  std::printf("\nlist answers over the large seed, median of %d (built: after a change or for a new query; again:\n"
              "the same request unchanged; 304: revalidated with each answer's ETag)\n",
              kListRounds);
  std::printf("%-30s %10s %10s %10s %12s %6s\n", "list", "built ms", "again ms", "304 ms", "wire bytes", "pages");
  for (const auto& read : list_reads()) {
    std::vector<double> built, again, revalidated;
    std::size_t bytes = 0;
    bool tagged = true;
    int not_modified = 0;
    for (int round = 0; round < kListRounds; ++round) {
      std::vector<std::string> paths = read.paths;
      // Must come before the first read of the round, which is meant to find no answer already
      // built. The same paths then serve all three passes.
      if (read.rebuilt_by_write)
        new_category(client, headers, round, errors);
      else
        for (auto& path : paths) path = with_fresh(path, round);
      Pass first = read_all(client, compressed, paths, {}, errors);
      Pass second = read_all(client, compressed, paths, {}, errors);
      built.push_back(first.ms);
      again.push_back(second.ms);
      bytes = first.bytes;
      tagged = tagged && all_tagged(second.tags);
      // One round with a missing tag settles it for this list: later rounds skip the third pass
      // too, and the row says "no ETag" instead of a median.
      if (!tagged) continue;
      Pass third = read_all(client, compressed, paths, second.tags, errors);
      revalidated.push_back(third.ms);
      not_modified = third.not_modified;
    }
    char revalidation[16] = "no ETag";
    if (tagged) std::snprintf(revalidation, sizeof revalidation, "%.2f", median(revalidated));
    // Bytes and the 304 count come from the last round that set them, not from a sum. "11/11"
    // means that all eleven pages were answered with 304.
    std::printf("%-30s %10.2f %10.2f %10s %12zu %3d/%-2zu\n", read.name, median(built), median(again), revalidation,
                bytes, not_modified, read.paths.size());
  }
  // The client goes on to the product search, which parses its bodies as JSON and so needs them
  // decompressed.
  client.set_decompress(true);
}

void time_product_search(httplib::Client& client, const httplib::Headers& headers, long& errors) {
  const std::pair<const char*, const char*> kinds[] = {
      {"one letter \"a\"", "a"},
      {"two letters \"va\"", "va"},
      {"a word \"Valve\"", "Valve"},
      {"an exact SKU \"BULK-04711\"", "BULK-04711"},
      {"no match \"zq\"", "zq"},
  };
  std::printf("\nproduct search over 10,009 products, first page of 50, median of %d fresh answers\n", kSearchRounds);
  std::printf("%-30s %10s %10s %8s\n", "query", "median ms", "max ms", "total");
  for (const auto& [name, text] : kinds) {
    std::vector<double> times;
    // Stays -1 in the table when no answer carried a total.
    std::int64_t total = -1;
    for (int round = 0; round < kSearchRounds; ++round) {
      auto begin = Clock::now();
      auto result =
          client.Get(with_fresh(std::string("/api/v1/products?limit=50&offset=0&q=") + text, round), headers);
      // Recorded before the status check, so a failed request is timed too and times is never
      // empty when max_element is dereferenced below.
      times.push_back(ms_since(begin));
      if (!result || result->status != 200) {
        ++errors;
        continue;
      }
      // With exceptions off, a malformed body gives a discarded value; is_object() is false for it
      // and the total is left alone.
      auto page = nlohmann::json::parse(result->body, nullptr, false);
      if (page.is_object() && page.contains("total")) total = page["total"].get<std::int64_t>();
    }
    std::printf("%-30s %10.2f %10.2f %8lld\n", name, median(times), *std::max_element(times.begin(), times.end()),
                static_cast<long long>(total));
  }
}

}  // namespace qmh::service::bench
