/*
 * Checks the reading of ZIP archives built in memory: stored entries come back with name and data,
 * and the rest are refused with an exact error. Several damaged archives are made by changing one
 * byte of a good archive or cutting it short, which ties each error to one fault.
 */
#include "updater/zip_archive.h"

#include <gtest/gtest.h>

#include "support/stored_zip.h"

namespace qmh::updater {
namespace {

using testing::make_zip;
using testing::ZipFile;

// Works on a copy, so the archive passed in stays usable for later cases. The position must lie
// inside it.
std::string with_byte(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST(ZipArchive, ReadsStoredEntriesAndRefusesTheRest) {
  const std::string two = make_zip({{"readme.txt", "hello"}, {"qmh.deb", "!<arch>\n"}});
  const std::string folders = make_zip({{"bin/", ""}, {"bin/qmh.AppImage", "ELF"}, {"top.deb", "deb"}});
  struct Case {
    const char* what;
    std::string archive;
    // An empty list doubles as the sign for refusal, so an archive that is accepted with no
    // entries cannot be written as a case.
    std::vector<std::string> names;  // empty: refused with `error`
    std::string error;
  };
  const std::string outside = "would be written outside its folder";
  // The byte positions follow the ZIP layout. A local header takes 30 bytes and `readme.txt` 10,
  // so byte 40 is the h of hello, and H breaks the checksum. The end record is the last 22 bytes:
  // position 4 starts the disk number, and 19 is the top byte of the central directory's offset,
  // which 0x7F pushes far past the end. The last central entry is 46 bytes plus the 7 of
  // `qmh.deb`; its position 42 starts the local header's offset, and 3 points into the middle of
  // the first header.
  const Case cases[] = {
      {"two stored files", two, {"readme.txt", "qmh.deb"}, ""},
      {"folders", folders, {"bin/", "bin/qmh.AppImage", "top.deb"}, ""},
      {"a compressed entry", make_zip({{"a.deb", "x", 8}}), {}, "unsupported Zip archive: Compression method not supported"},
      {"an encrypted entry", make_zip({{"a.deb", "x", 0, 1}}), {}, "unsupported Zip archive: Encrypted files are not supported"},
      {"a parent step", make_zip({{"../evil.deb", "x"}}), {}, "invalid Zip archive: the entry `../evil.deb` " + outside},
      {"a parent step inside", make_zip({{"a/../../evil.deb", "x"}}), {},
       "invalid Zip archive: the entry `a/../../evil.deb` " + outside},
      {"an absolute name", make_zip({{"/etc/evil", "x"}}), {}, "invalid Zip archive: the entry `/etc/evil` " + outside},
      {"backslashes", make_zip({{"..\\evil.deb", "x"}}), {}, "invalid Zip archive: the entry `..\\evil.deb` " + outside},
      {"a drive", make_zip({{"C:evil.deb", "x"}}), {}, "invalid Zip archive: the entry `C:evil.deb` " + outside},
      {"an empty step", make_zip({{"a//b.deb", "x"}}), {}, "invalid Zip archive: the entry `a//b.deb` " + outside},
      {"a dot step", make_zip({{"./b.deb", "x"}}), {}, "invalid Zip archive: the entry `./b.deb` " + outside},
      {"a lone parent folder", make_zip({{"../", ""}}), {}, "invalid Zip archive: the entry `../` " + outside},
      {"a changed byte", with_byte(two, 30 + 10, 'H'), {}, "invalid Zip archive: Invalid checksum"},
      {"cut short", two.substr(0, two.size() - 5), {}, "invalid Zip archive: Could not find central directory end"},
      {"only a local header", "PK\x03\x04" + std::string(40, '\0'), {},
       "invalid Zip archive: Could not find central directory end"},
      {"several disks", with_byte(two, two.size() - 22 + 4, 1), {},
       "unsupported Zip archive: Support for multi-disk files is not implemented"},
      {"a central directory beyond the end", with_byte(two, two.size() - 22 + 19, 0x7F), {},
       "invalid Zip archive: Invalid central directory size or offset"},
      {"a local header out of place", with_byte(two, two.size() - 22 - (46 + 7) + 42, 3), {},
       "invalid Zip archive: Invalid local file header"},
  };
  for (const auto& c : cases) {
    auto entries = read_zip_entries(c.archive);
    if (c.names.empty()) {
      ASSERT_FALSE(entries.ok()) << c.what;
      EXPECT_EQ(entries.error(), c.error) << c.what;
      continue;
    }
    ASSERT_TRUE(entries.ok()) << c.what << ": " << entries.error();
    std::vector<std::string> names;
    // Names are compared in archive order, folder entries included with their trailing slash.
    for (const auto& entry : *entries) names.push_back(entry.name);
    EXPECT_EQ(names, c.names) << c.what;
  }
  // The table checks names alone, so the contents are compared here.
  auto entries = read_zip_entries(two);
  ASSERT_TRUE(entries.ok());
  EXPECT_EQ((*entries)[0].data, "hello");
  EXPECT_EQ((*entries)[1].data, "!<arch>\n");
}

}  // namespace
}  // namespace qmh::updater
