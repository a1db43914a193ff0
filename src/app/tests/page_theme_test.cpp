/*
 * Checks that a remembered theme survives a write and a read, and that a missing or unknown value
 * reads as light. The fixture's directory carries the process id, so test processes running at
 * once do not share it.
 */
#include "app/page_theme.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace qmh::app {
namespace {

namespace fs = std::filesystem;

class RememberedTheme : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qmh-theme-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left. The directory is not created
    // here, so the first read finds no file and remember_theme() starts without a parent
    // directory.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return remembered_theme_file(dir_, "com.example.app"); }
  fs::path dir_;
};

TEST_F(RememberedTheme, WhatIsStoredDecidesAndAnythingElseIsLight) {
  struct Case {
    const char* stored;
    PageTheme expected;
  };
  const Case cases[] = {{"dark", PageTheme::kDark}, {"light", PageTheme::kLight}, {"Dark", PageTheme::kLight}, {"", PageTheme::kLight},     {"purple", PageTheme::kLight}};
  EXPECT_EQ(read_remembered_theme(file()), PageTheme::kLight) << "nothing stored";
  fs::create_directories(file().parent_path());
  for (const auto& c : cases) {
    std::ofstream(file(), std::ios::trunc) << c.stored;
    EXPECT_EQ(read_remembered_theme(file()), c.expected) << c.stored;
  }
}

TEST_F(RememberedTheme, TheLastThemeTheHostKeptIsReadBack) {
  remember_theme(file(), PageTheme::kDark);
  EXPECT_EQ(read_remembered_theme(file()), PageTheme::kDark);
  remember_theme(file(), PageTheme::kLight);
  EXPECT_EQ(read_remembered_theme(file()), PageTheme::kLight);
  EXPECT_FALSE(fs::exists(file().string() + ".partial"));
}

}  // namespace
}  // namespace qmh::app
