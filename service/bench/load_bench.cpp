// Load on the list and profile endpoints, side by side with a bare
// cpp-httplib server answering the same bodies: N clients with kept-alive
// connections for a bounded time and request count each. Then the reads over
// the large seed one at a time: inventory, lists built and read again or
// revalidated, and the product search by kind of query. Prints counts, errors, latency
// percentiles and throughput; run by hand, not a test.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bare_server.h"
#include "list_reads.h"
#include "seed/sample_data.h"
#include "support/standin_process.h"
#include "support/temp_dir.h"
#include "support/token_minter.h"

using namespace qmh::service;
using Clock = std::chrono::steady_clock;

namespace {

struct Endpoint {
  std::string name;
  std::string path;
};

// Limits of one run. Both hold for the run as a whole: max_requests is shared by all clients, not
// granted to each, and whichever limit is reached first ends the loops.
struct Load {
  int clients;
  int seconds;
  long max_requests;
};

// One client's results, indexed like the endpoints. Each thread writes only its own instance, so
// no lock is needed.
struct Samples {
  std::vector<std::vector<double>> latency_ms;  // per endpoint
  std::vector<long> errors;
};

// Nearest rank, rounded: with 200 values, p = 0.99 gives 0.99 * 199 + 0.5 = 197.51, so index 197.
// nth_element reorders the caller's vector but keeps its contents, so it can be called again on
// the same values.
double percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
  return values[index];
}

int bounded_arg(int argc, char** argv, const char* flag, int fallback, int low, int high) {
  // Stops one short of the end, since a flag needs a value after it. The first match wins. atoi
  // gives 0 for text that is not a number, which clamp raises to low: "--clients abc" runs one
  // client.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == flag) return std::clamp(std::atoi(argv[i + 1]), low, high);
  return fallback;
}

// Returns the throughput in requests per second; counts errors into `errors`.
double run_load(const char* title, int port, const std::vector<Endpoint>& endpoints, const httplib::Headers& headers,
                const Load& load, long& errors) {
  std::atomic<long> issued{0};
  const auto deadline = Clock::now() + std::chrono::seconds(load.seconds);
  // Sized in full before a thread starts, so the reference each thread takes to its element stays
  // valid.
  std::vector<Samples> per_client(load.clients);
  std::vector<std::thread> threads;
  auto started = Clock::now();
  for (int c = 0; c < load.clients; ++c)
    threads.emplace_back([&, c] {
      Samples& samples = per_client[c];
      samples.latency_ms.resize(endpoints.size());
      samples.errors.assign(endpoints.size(), 0);
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      // A request sent just before the deadline is still waited for, so a run can last longer than
      // load.seconds; the elapsed time is therefore measured after the joins.
      client.set_read_timeout(10, 0);
      // Clients start at different endpoints and go round: with three endpoints, client 4 begins
      // at index 1. The deadline is tested first, so a late client takes no request number.
      // issued++ yields the old value, so exactly max_requests numbers pass the test, however the
      // threads interleave.
      for (std::size_t i = c % endpoints.size(); Clock::now() < deadline && issued++ < load.max_requests;
           i = (i + 1) % endpoints.size()) {
        auto begin = Clock::now();
        auto result = client.Get(endpoints[i].path, headers);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        // Failures are counted but leave no latency, so a quick refusal cannot improve the
        // percentiles or the throughput.
        if (!result || result->status != 200)
          ++samples.errors[i];
        else
          samples.latency_ms[i].push_back(ms);
      }
    });
  // The samples are read without locks below, which is sound only once every thread has ended.
  for (auto& thread : threads) thread.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  std::printf("\n%s: %d clients, %.1f s, loopback HTTP, keep-alive\n", title, load.clients, elapsed);
  std::printf("%-30s %9s %7s %10s %10s %10s\n", "endpoint", "requests", "errors", "median ms", "p99 ms", "max ms");
  std::vector<double> all;
  for (std::size_t i = 0; i < endpoints.size(); ++i) {
    std::vector<double> merged;
    long endpoint_errors = 0;
    for (auto& samples : per_client) {
      merged.insert(merged.end(), samples.latency_ms[i].begin(), samples.latency_ms[i].end());
      endpoint_errors += samples.errors[i];
    }
    // Keeps the raw values of all endpoints, because percentiles of the whole cannot be worked out
    // from the percentiles of each row.
    all.insert(all.end(), merged.begin(), merged.end());
    errors += endpoint_errors;
    double max = merged.empty() ? 0 : *std::max_element(merged.begin(), merged.end());
    // Both percentile calls may reorder merged, but neither changes its size or values, so the
    // order in which the arguments are evaluated does not matter.
    std::printf("%-30s %9zu %7ld %10.2f %10.2f %10.2f\n", endpoints[i].name.c_str(), merged.size(), endpoint_errors,
                percentile(merged, 0.5), percentile(merged, 0.99), max);
  }
  double max = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
  std::printf("%-30s %9zu %7s %10.2f %10.2f %10.2f\n", "all", all.size(), "", percentile(all, 0.5),
              percentile(all, 0.99), max);
  // Only requests answered with 200 count; the time runs from before the first thread starts to
  // after the last one ends.
  double throughput = static_cast<double>(all.size()) / elapsed;
  std::printf("throughput: %.0f requests/s\n", throughput);
  return throughput;
}

// Median of single requests, one after another, over the large sample data.
void time_large_seed_reads(long& errors) {
  // Declared first so that it is destroyed last, after the server and the minter that were given
  // its path.
  testing::TempDir dir;
  testing::StandInProcess server(dir.path());
  testing::TokenMinter minter(dir.path());
  auto client = server.client();
  // Applies to the seeding request below as well as to every timed read.
  client->set_read_timeout(120, 0);
  auto reset = client->Post("/__test__/reset", R"({"seed":"large"})", "application/json");
  if (!reset || reset->status != 200) {
    std::printf("\ncannot seed the large sample data\n");
    // Counted as an error so that main still exits with 1, although the function returns without
    // timing anything.
    ++errors;
    return;
  }
  // The waivers' list as the app reads it: pages of 200 until the total.
  std::vector<std::string> waiver_pages;
  for (int offset = 0; offset < 2005; offset += 200)
    waiver_pages.push_back("/api/v1/waivers?limit=200&offset=" + std::to_string(offset));
  const std::vector<std::pair<std::string, std::vector<std::string>>> reads = {
      {"first page by name", {"/api/v1/products?limit=25&offset=0"}},
      {"summary", {"/api/v1/products/summary"}},
      {"categories with counts", {"/api/v1/categories"}},
      {"text search \"Valve\"", {"/api/v1/products?q=Valve&limit=25&offset=0"}},
      {"text search \"BULK-04711\"", {"/api/v1/products?q=BULK-04711&limit=25&offset=0"}},
      {"2,006 customers", {"/api/v1/customers"}},
      {"55 representatives with terms", {"/api/v1/representatives"}},
      {"2,005 waivers in 11 pages", waiver_pages},
  };
  httplib::Headers headers = {{"Authorization", "Bearer " + minter.id_token(sample::kOwnerId)}};
  std::printf("\nreads over the large seed (10,000 more products at Harbor Main Store; customers, representatives\n"
              "and waivers signed with images in Harbor Goods), one at a time\n");
  std::printf("%-30s %10s %10s %12s\n", "request", "median ms", "max ms", "bytes");
  for (const auto& [name, paths] : reads) {
    std::vector<double> times;
    std::size_t bytes = 0;
    for (int i = 0; i < 31; ++i) {
      // Reset each time, so the column shows the bytes of one repetition, summed over its pages,
      // and not of all 31.
      bytes = 0;
      auto begin = Clock::now();
      for (const auto& path : paths) {
        auto result = client->Get(path, headers);
        if (!result || result->status != 200) ++errors;
        if (result) bytes += result->body.size();
      }
      // One sample spans all paths of the entry: for the waivers it is the time to fetch eleven
      // pages. A failed request stays in the sample and shows up in errors.
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    double max = *std::max_element(times.begin(), times.end());
    std::printf("%-30s %10.2f %10.2f %12zu\n", name.c_str(), percentile(times, 0.5), max, bytes);
  }
  // Runs after the table above because it creates categories, which would otherwise be part of the
  // "categories with counts" answer.
  bench::time_list_answers(*client, headers, errors);
  bench::time_product_search(*client, headers, errors);
}

}  // namespace

int main(int argc, char** argv) {
  const Load load{bounded_arg(argc, argv, "--clients", 50, 1, 200), bounded_arg(argc, argv, "--seconds", 20, 1, 120),
                  bounded_arg(argc, argv, "--max-requests", 2000000, 1, 10000000)};

  testing::TempDir dir;
  testing::StandInProcess server(dir.path(), false);
  testing::TokenMinter minter(dir.path());
  const std::vector<Endpoint> endpoints = {
      {"GET /api/v1/workspaces", "/api/v1/workspaces"},
      {"GET /api/v1/locations", "/api/v1/locations"},
      {"GET /api/v1/workspaces/{id}", std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId},
  };
  const std::string token = minter.id_token(sample::kOwnerId);
  const httplib::Headers headers = {{"Authorization", "Bearer " + token}};

  // The bare server answers exactly what the service answers.
  std::map<std::string, std::string> answers;
  auto probe = server.client();
  // Takes each body once from the running service. A single failure ends the program before any
  // load, since the bare server would lack that path and the comparison would mean nothing.
  for (const auto& endpoint : endpoints) {
    auto result = probe->Get(endpoint.path, headers);
    if (!result || result->status != 200) {
      std::printf("the service does not answer %s\n", endpoint.path.c_str());
      return 1;
    }
    answers[endpoint.path] = result->body;
  }
  bench::BareServer bare(answers);

  long errors = 0;
  // The two runs follow each other with the same endpoints, headers and limits, so they do not
  // compete for the machine and their rates can be divided.
  double bare_rate = run_load("bare cpp-httplib server", bare.port(), endpoints, headers, load, errors);
  double service_rate = run_load("qmh-service", server.http_port(), endpoints, headers, load, errors);
  // Close to 1 means that the service adds little to the transport's own cost; the guard avoids a
  // division by zero when the bare run had no successful request.
  std::printf("\nservice / bare throughput: %.2f\n", bare_rate > 0 ? service_rate / bare_rate : 0.0);

  time_large_seed_reads(errors);
  // Any failed request in any part makes the exit status 1.
  return errors == 0 ? 0 : 1;
}
