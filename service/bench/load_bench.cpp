// Load on the list and profile endpoints: a private stand-in on the loopback
// interface, N clients with kept-alive connections for a bounded time and
// request count. Prints counts, errors and latency percentiles; run by hand.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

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

struct Samples {
  std::vector<std::vector<double>> latency_ms;  // per endpoint
  std::vector<long> errors;
};

double percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::size_t index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
  return values[index];
}

int bounded_arg(int argc, char** argv, const char* flag, int fallback, int low, int high) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == flag) return std::clamp(std::atoi(argv[i + 1]), low, high);
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int clients = bounded_arg(argc, argv, "--clients", 50, 1, 200);
  const int seconds = bounded_arg(argc, argv, "--seconds", 20, 1, 120);
  const long max_requests = bounded_arg(argc, argv, "--max-requests", 2000000, 1, 10000000);

  testing::TempDir dir;
  testing::StandInProcess server(dir.path(), false);
  testing::TokenMinter minter(dir.path());
  const std::vector<Endpoint> endpoints = {
      {"GET /api/v1/workspaces", "/api/v1/workspaces"},
      {"GET /api/v1/locations", "/api/v1/locations"},
      {"GET /api/v1/workspaces/{id}", std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId},
  };

  std::atomic<long> issued{0};
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  std::vector<Samples> per_client(clients);
  std::vector<std::thread> threads;
  auto started = Clock::now();
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      Samples& samples = per_client[c];
      samples.latency_ms.resize(endpoints.size());
      samples.errors.assign(endpoints.size(), 0);
      httplib::Client client("127.0.0.1", server.http_port());
      client.set_keep_alive(true);
      client.set_read_timeout(10, 0);
      httplib::Headers headers = {{"Authorization", "Bearer " + minter.id_token(sample::kOwnerId)}};
      for (std::size_t i = c % endpoints.size(); Clock::now() < deadline && issued++ < max_requests;
           i = (i + 1) % endpoints.size()) {
        auto begin = Clock::now();
        auto result = client.Get(endpoints[i].path, headers);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        if (!result || result->status != 200)
          ++samples.errors[i];
        else
          samples.latency_ms[i].push_back(ms);
      }
    });
  for (auto& thread : threads) thread.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  std::printf("qmh-service load: %d clients, %.1f s, loopback HTTP, keep-alive\n", clients, elapsed);
  std::printf("%-30s %9s %7s %10s %10s %10s\n", "endpoint", "requests", "errors", "median ms", "p99 ms", "max ms");
  std::vector<double> all;
  long total_errors = 0;
  for (std::size_t i = 0; i < endpoints.size(); ++i) {
    std::vector<double> merged;
    long errors = 0;
    for (auto& samples : per_client) {
      merged.insert(merged.end(), samples.latency_ms[i].begin(), samples.latency_ms[i].end());
      errors += samples.errors[i];
    }
    all.insert(all.end(), merged.begin(), merged.end());
    total_errors += errors;
    double max = merged.empty() ? 0 : *std::max_element(merged.begin(), merged.end());
    std::printf("%-30s %9zu %7ld %10.2f %10.2f %10.2f\n", endpoints[i].name.c_str(), merged.size(), errors,
                percentile(merged, 0.5), percentile(merged, 0.99), max);
  }
  double max = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
  std::printf("%-30s %9zu %7ld %10.2f %10.2f %10.2f\n", "all", all.size(), total_errors,
              percentile(all, 0.5), percentile(all, 0.99), max);
  std::printf("throughput: %.0f requests/s\n", static_cast<double>(all.size()) / elapsed);
  return total_errors == 0 ? 0 : 1;
}
