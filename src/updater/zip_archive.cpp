/*
 * Reads the entry list of a stored ZIP archive held in memory, checking it before handing it out.
 * The end record is located first, then gives the central directory's place, whose headers are
 * walked in turn; each leads to a local header and from there to the data. Offsets are checked
 * against the archive's bounds before they are read through. The first failed check ends the whole
 * read, so a caller gets either all entries or an error.
 */
#include "updater/zip_archive.h"

#include <array>
#include <cstdint>

namespace qmh::updater {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
// The three sizes cover only the fixed part of each record; names, extra fields and comments of
// varying length follow it.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;

std::string invalid(const std::string& detail) { return "invalid Zip archive: " + detail; }
std::string unsupported(const std::string& detail) { return "unsupported Zip archive: " + detail; }

// ZIP numbers are little-endian, so the low byte comes first. There is no bounds check here:
// callers make sure the bytes exist.
std::uint32_t u16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}
std::uint32_t u32(std::string_view bytes, std::size_t at) { return u16(bytes, at) | u16(bytes, at + 2) << 16; }

// Each entry is the CRC of one byte value, worked out bit by bit at compile time. For 128, seven
// shifts leave 1, and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = make_crc_table();

// Empty data gives 0, since the starting value and the final inversion cancel out.
std::uint32_t crc32(std::string_view data) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char byte : data) c = kCrcTable[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The end-of-central-directory record: the last one, found from the end
// (it may be followed by a comment of up to 65535 bytes).
Result<std::size_t> find_end_record(std::string_view archive) {
  if (archive.size() < kEndSize) return fail(invalid("Could not find central directory end"));
  // The lowest start that a comment of full length allows: 34443 for an archive of 100000 bytes.
  const std::size_t lowest = archive.size() > kEndSize + 0xFFFF ? archive.size() - kEndSize - 0xFFFF : 0;
  // Starts one too high because the test decrements before the body runs; this way `lowest` itself
  // is tried and the unsigned index never wraps.
  for (std::size_t at = archive.size() - kEndSize + 1; at-- > lowest;) {
    // The comment length must reach exactly to the archive's end, so signature bytes that merely
    // occur inside a comment are normally passed over.
    if (u32(archive, at) == kEndSignature && at + kEndSize + u16(archive, at + 20) == archive.size()) return at;
  }
  return fail(invalid("Could not find central directory end"));
}

// Names are written into a folder: nothing absolute, no drive, no
// backslash, no empty, "." or ".." step may reach beyond it.
bool enclosed_name(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos || (name.size() >= 2 && name[1] == ':')) {
    return false;
  }
  std::string_view rest = name;
  // One trailing slash marks a folder and is allowed: "docs/" passes, while "docs//" still leaves
  // an empty last step and is refused.
  if (rest.back() == '/') rest.remove_suffix(1);
  while (true) {
    auto slash = rest.find('/');
    std::string_view step = rest.substr(0, slash);
    if (step.empty() || step == "." || step == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

}  // namespace

Result<std::vector<ZipEntry>> read_zip_entries(std::string_view archive) {
  auto end = find_end_record(archive);
  if (!end) return fail(end.error());
  const std::size_t e = *end;
  const auto disk = u16(archive, e + 4), central_disk = u16(archive, e + 6);
  const auto disk_entries = u16(archive, e + 8), total_entries = u16(archive, e + 10);
  if (disk != 0 || central_disk != 0 || disk_entries != total_entries) {
    return fail(unsupported("Support for multi-disk files is not implemented"));
  }
  const std::uint32_t central_size = u32(archive, e + 12), central_offset = u32(archive, e + 16);
  // These all-ones values are how ZIP64 says that the real number is kept elsewhere, so they can't
  // be used as they stand.
  if (total_entries == 0xFFFF || central_size == 0xFFFFFFFFu || central_offset == 0xFFFFFFFFu) {
    return fail(unsupported("ZIP64 archives are not supported"));
  }
  // Added in 64 bits, as a 32-bit sum could wrap to a small number and pass. Later checks rely on
  // the directory's offset not exceeding `e`.
  if (static_cast<std::uint64_t>(central_offset) + central_size > e) return fail(invalid("Invalid central directory size or offset"));

  std::vector<ZipEntry> entries;
  std::size_t at = central_offset;
  for (std::uint32_t i = 0; i < total_entries; ++i) {
    // The size test comes first, so the signature and fixed fields are read only when they lie
    // before the end record.
    if (at + kCentralSize > e || u32(archive, at) != kCentralSignature) return fail(invalid("Invalid Central Directory header"));
    const auto flags = u16(archive, at + 8), method = u16(archive, at + 10);
    const std::uint32_t crc = u32(archive, at + 16), compressed = u32(archive, at + 20), size = u32(archive, at + 24);
    const auto name_length = u16(archive, at + 28), extra_length = u16(archive, at + 30), comment_length = u16(archive, at + 32);
    const std::uint32_t local = u32(archive, at + 42);
    const std::size_t next = at + kCentralSize + name_length + extra_length + comment_length;
    if (next > e) return fail(invalid("Invalid Central Directory header"));
    std::string name(archive.substr(at + kCentralSize, name_length));
    at = next;

    if (flags & 0x1) return fail(unsupported("Encrypted files are not supported"));
    if (method != 0) return fail(unsupported("Compression method not supported"));
    if (!enclosed_name(name)) return fail(invalid("the entry `" + name + "` would be written outside its folder"));
    // Stored data is the file itself, so both sizes must agree; from here on `size` alone bounds
    // it.
    if (compressed != size) return fail(invalid("a stored entry's sizes differ"));
    if (static_cast<std::uint64_t>(local) + kLocalSize > central_offset || u32(archive, local) != kLocalSignature) {
      return fail(invalid("Invalid local file header"));
    }
    // The local header's own name and extra lengths count here, because its extra field may differ
    // in length from the central one.
    const std::uint64_t data_at =
        static_cast<std::uint64_t>(local) + kLocalSize + u16(archive, local + 26) + u16(archive, local + 28);
    // File data must end before the central directory: with a header at 0, a 5-byte name and 10
    // bytes of data, it spans 35 to 45.
    if (data_at + size > central_offset) return fail(invalid("the file data lies outside the archive"));
    const std::string_view data = archive.substr(data_at, size);
    if (crc32(data) != crc) return fail(invalid("Invalid checksum"));
    entries.push_back({std::move(name), data});
  }
  return entries;
}

}  // namespace qmh::updater
