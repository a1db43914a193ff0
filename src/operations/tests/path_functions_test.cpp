/*
 * Table tests for the path functions, which work on text alone: joining, resolving against a given
 * working folder, and splitting into folder, name and extension.
 */
#include "operations/path_functions.h"

#include <gtest/gtest.h>

namespace qmh::operations {
namespace {

TEST(PathFunctions, NormalizeAndJoin) {
  struct Case {
    std::vector<std::string> parts;
    const char* joined;
  };
  // Going up stops at the root for an absolute path, but a relative one keeps what is left over: a
  // with ../.. gives "..". Empty parts are skipped and a trailing slash survives.
  const Case cases[] = {
      {{"/run/user/0/qmh", "label_1_0.png"}, "/run/user/0/qmh/label_1_0.png"},
      {{"/t/", "/x.pdf"}, "/t/x.pdf"},
      {{"/t", "a", "..", "b"}, "/t/b"},
      {{"/t", "../../.."}, "/"},
      {{"a", "../.."}, ".."},
      {{"/t", "", "x"}, "/t/x"},
      {{"/t", "./x/./"}, "/t/x/"},
      {{}, "."},
      {{""}, "."},
  };
  for (const auto& c : cases) EXPECT_EQ(join_paths(c.parts), c.joined);
}

TEST(PathFunctions, ResolveAgainstTheWorkingFolder) {
  struct Case {
    std::vector<std::string> parts;
    const char* resolved;
  };
  // The last absolute part wins, so /a, b, /c, d gives /c/d. Unlike joining, resolving drops a
  // trailing slash.
  const Case cases[] = {
      {{"x.pdf"}, "/cwd/x.pdf"},        {{"/a", "b", "/c", "d"}, "/c/d"}, {{"/a/", "../b/"}, "/b"},
      {{}, "/cwd"},                      {{"../../.."}, "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve_paths(c.parts, "/cwd"), c.resolved);
}

TEST(PathFunctions, PartsOfAPath) {
  struct Case {
    const char* path;
    const char* dirname;
    const char* basename;
    const char* extname;
  };
  // A trailing slash is ignored, and a leading dot does not start an extension.
  const Case cases[] = {
      {"/t/report.pdf", "/t", "report.pdf", ".pdf"},
      {"/t/archive.tar.gz", "/t", "archive.tar.gz", ".gz"},
      {"/t/dir/", "/t", "dir", ""},
      {"/t/.bashrc", "/t", ".bashrc", ""},
      {"name", ".", "name", ""},
      {"/", "/", "", ""},
      {"/x", "/", "x", ""},
      {"", ".", "", ""},
      {"a//b", "a", "b", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(path_dirname(c.path), c.dirname) << c.path;
    EXPECT_EQ(path_basename(c.path), c.basename) << c.path;
    EXPECT_EQ(path_extname(c.path), c.extname) << c.path;
  }
  EXPECT_EQ(path_basename("/t/report.pdf", ".pdf"), "report");
  // A suffix that is the whole name is not removed.
  EXPECT_EQ(path_basename("/t/.pdf", ".pdf"), ".pdf");
}

}  // namespace
}  // namespace qmh::operations
