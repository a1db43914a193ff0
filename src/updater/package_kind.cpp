/*
 * Names the kind of a package by comparing its leading bytes with fixed signatures, the first
 * match winning and anything else, an empty input included, being unknown.
 */
#include "updater/package_kind.h"

namespace qmh::updater {
namespace {

// A text shorter than the prefix compares unequal, since substr clamps the length.
bool begins(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

bool zip_signature(std::string_view bytes) {
  using namespace std::string_view_literals;
  for (auto marker : {"PK\x03\x04"sv, "PK\x05\x06"sv, "PK\x07\x08"sv}) {
    if (begins(bytes, marker)) return true;
  }
  return begins(bytes, "PK00PK\x03\x04"sv);
}

}  // namespace

PackageKind recognise_package(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (zip_signature(bytes)) return PackageKind::zip;
  if (begins(bytes, "MZ")) return PackageKind::nsis;
  if (begins(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv)) return PackageKind::msi;
  if (begins(bytes, "!<arch>\ndebian-binary"sv)) return PackageKind::deb;
  // The size test comes first because substr throws when its start lies past the end; 11 is offset
  // 8 plus three bytes.
  if (bytes.size() >= 11 && begins(bytes, "\x7F" "ELF"sv) && bytes.substr(8, 3) == "AI\x02"sv) {
    return PackageKind::app_image;
  }
  return PackageKind::unknown;
}

}  // namespace qmh::updater
