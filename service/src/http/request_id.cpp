/*
 * Builds request ids from a random engine kept per thread, which needs no lock and is seeded from
 * random_bytes on the thread's first use.
 */
#include "http/request_id.h"

#include <cstdint>
#include <cstring>
#include <random>

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

std::mt19937_64& generator() {
  thread_local std::mt19937_64 engine = [] {
    Bytes seed = random_bytes(sizeof(std::uint64_t));
    std::uint64_t value = 0;
    std::memcpy(&value, seed.data(), sizeof value);
    return std::mt19937_64(value);
  }();
  return engine;
}

}  // namespace

std::string new_request_id() {
  Bytes bytes(16);
  // Two 8-byte words fill the 16 bytes.
  for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = generator()();
    std::memcpy(bytes.data() + at, &word, sizeof word);
  }
  return uuid_text(std::move(bytes));
}

}  // namespace qmh::service
