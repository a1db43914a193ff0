/*
 * Builds a ZIP archive in memory: local headers with their data go straight to the output while
 * the central directory grows beside it, to be appended with the end record. Names, flags and
 * methods are written as given, without checks.
 */
#include "support/stored_zip.h"

namespace qmh::updater::testing {
namespace {

// ZIP numbers are little-endian, so 0x4b50 comes out as 0x50, 0x4b, the letters `PK`.
void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// The CRC-32 that ZIP uses, computed bit by bit with the reflected polynomial, so no table is
// needed.
std::uint32_t crc32(const std::string& data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

}  // namespace

std::string make_zip(const std::vector<ZipFile>& files) {
  std::string out, central;
  for (const auto& file : files) {
    // Taken before the local header is written, because the central entry must point at that
    // header's first byte.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const auto crc = crc32(file.data);
    const auto size = static_cast<std::uint32_t>(file.data.size());
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, file.flags);
    put16(out, file.method);
    put32(out, 0);
    put32(out, crc);
    // Compressed and uncompressed size are the same, as the data is copied unchanged whatever
    // `method` says.
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<std::uint32_t>(file.name.size()));
    put16(out, 0);
    out += file.name + file.data;

    put32(central, 0x02014b50);
    put16(central, 0x031E);
    put16(central, 20);
    put16(central, file.flags);
    put16(central, file.method);
    put32(central, 0);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, static_cast<std::uint32_t>(file.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0);
    put32(central, offset);
    central += file.name;
  }
  // Has to be read before the directory is appended, while the output's size is still the
  // directory's start.
  const auto central_offset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<std::uint32_t>(files.size()));
  put16(out, static_cast<std::uint32_t>(files.size()));
  put32(out, static_cast<std::uint32_t>(central.size()));
  put32(out, central_offset);
  put16(out, 0);
  return out;
}

}  // namespace qmh::updater::testing
