#include "session/token_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace qmh::session {
namespace {

constexpr std::array<std::string_view, 4> kTokenNames = {"id_token", "access_token", "refresh_token", "username"};

nlohmann::json read_entries(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  auto entries = nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
  return entries.is_object() ? entries : nlohmann::json::object();
}

Status write_all(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t step = ::write(descriptor, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) return fail(std::strerror(errno));
    written += static_cast<std::size_t>(step);
  }
  return done();
}

// Created with the user's permissions only, never widened by the umask's absence.
Status write_entries(const std::filesystem::path& file, const nlohmann::json& entries) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return fail("the session store's folder cannot be made: " + error.message());
  const std::filesystem::path partial = file.string() + ".partial";
  int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return fail(std::string("the session store cannot be written: ") + std::strerror(errno));
  ::fchmod(descriptor, S_IRUSR | S_IWUSR);
  Status wrote = write_all(descriptor, entries.dump());
  if (::fsync(descriptor) != 0 && wrote) wrote = fail(std::strerror(errno));
  ::close(descriptor);
  if (!wrote) return fail("the session store cannot be written: " + wrote.error());
  std::filesystem::rename(partial, file, error);
  if (error) return fail("the session store cannot be written: " + error.message());
  return done();
}

}  // namespace

bool is_token_name(std::string_view name) {
  for (auto known : kTokenNames) {
    if (name == known) return true;
  }
  return false;
}

std::optional<std::string> TokenFile::get(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  auto entry = entries.find(std::string(name));
  if (entry == entries.end() || !entry->is_string()) return std::nullopt;
  return entry->get<std::string>();
}

Status TokenFile::set(std::string_view name, const std::string& value) {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  entries[std::string(name)] = value;
  return write_entries(file_, entries);
}

Status TokenFile::remove(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  if (entries.erase(std::string(name)) == 0) return done();
  return write_entries(file_, entries);
}

std::filesystem::path session_token_file(const std::filesystem::path& data_dir, std::string_view identifier) {
  return data_dir / (std::string(identifier) + ".session") / "tokens.json";
}

}  // namespace qmh::session
