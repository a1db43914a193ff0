/*
 * Feeds short byte strings to the package recogniser and checks the kind it returns. Beside
 * complete signatures the table holds truncated and near-miss ones, which must come back as
 * unknown.
 */
#include "updater/package_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace qmh::updater {
namespace {

TEST(PackageKind, RecognisedFromTheFirstBytes) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    PackageKind kind;
  };
  // The literal is split because `E` and `A` are hex digits and would otherwise be read as part of
  // the escape before them. The `s` suffix keeps the zero bytes, which a plain C string would stop
  // at. `AI` and the 2 start at offset 8.
  const std::string elf_app_image = "\x7F" "ELF\x02\x01\x01\x00" "AI\x02"s + std::string(20, '\0');
  const Case cases[] = {
      {"PK\x03\x04rest"s, PackageKind::zip},
      {"PK\x05\x06"s, PackageKind::zip},
      {"PK\x07\x08"s, PackageKind::zip},
      {"PK00PK\x03\x04"s, PackageKind::zip},
      {"PK\x03"s, PackageKind::unknown},
      {"PK00PK\x03"s, PackageKind::unknown},
      {"PK\x01\x02"s, PackageKind::unknown},
      {"MZ"s, PackageKind::nsis},
      {"MZ\x90\x00"s, PackageKind::nsis},
      {"M"s, PackageKind::unknown},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00"s, PackageKind::msi},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A"s, PackageKind::unknown},
      {"!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\n"s, PackageKind::deb},
      {"!<arch>\ncontrol.tar.gz"s, PackageKind::unknown},
      {elf_app_image, PackageKind::app_image},
      {"\x7F" "ELF\x02\x01\x01\x00" "AI\x01"s + std::string(20, '\0'), PackageKind::unknown},
      {"\x7F" "ELF\x02\x01\x01\x00\x00\x00\x00"s, PackageKind::unknown},
      {"\x7F" "ELF"s, PackageKind::unknown},
      {"x"s, PackageKind::unknown},
      {""s, PackageKind::unknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(recognise_package(c.bytes), c.kind) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace qmh::updater
