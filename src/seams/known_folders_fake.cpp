/*
 * Answers both folder questions with the paths handed to the constructor; the disk is not touched,
 * so neither folder is created or checked.
 */
#include "seams/known_folders.h"

namespace qmh::seams {

FakeKnownFolders::FakeKnownFolders(std::optional<std::filesystem::path> downloads, std::filesystem::path temp)
    : downloads_(std::move(downloads)), temp_(std::move(temp)) {}

std::optional<std::filesystem::path> FakeKnownFolders::downloads_dir() { return downloads_; }

Result<std::filesystem::path> FakeKnownFolders::temp_dir() { return temp_; }

}  // namespace qmh::seams
