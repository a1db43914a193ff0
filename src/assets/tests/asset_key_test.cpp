/*
 * Checks how asset_key normalises a path into a table key: one leading slash, no doubled or
 * trailing slashes, no "." components, and backslashes turned into slashes. A path with nothing
 * left, such as "" or "//", gives "/". Each row of the list at the end runs as a test of its own.
 */
#include "assets/asset_key.h"

#include <gtest/gtest.h>

namespace qmh::assets {
namespace {

struct Case {
  const char* path;
  const char* key;
};

class AssetKeyTest : public testing::TestWithParam<Case> {};

TEST_P(AssetKeyTest, NormalisesWithoutLeavingTheTable) {
  // The cases have no names of their own, only an index, so the message has to say which path
  // failed.
  EXPECT_EQ(asset_key(GetParam().path), GetParam().key) << "path: " << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, AssetKeyTest,
                         testing::Values(Case{"index.html", "/index.html"}, Case{"/index.html", "/index.html"},
                                         Case{"", "/"}, Case{"/", "/"}, Case{"//", "/"}, Case{".", "/"},
                                         Case{"assets//index-B1.js", "/assets/index-B1.js"},
                                         Case{"assets\\index-B1.js", "/assets/index-B1.js"},
                                         Case{"./assets/./index-B1.js", "/assets/index-B1.js"},
                                         Case{"assets/", "/assets"},
                                         // ".." is kept, so it names no file rather than climbing out.
                                         Case{"assets/../index.html", "/assets/../index.html"},
                                         Case{"../../etc/passwd", "/../../etc/passwd"},
                                         Case{"..\\secret", "/../secret"}));

}  // namespace
}  // namespace qmh::assets
