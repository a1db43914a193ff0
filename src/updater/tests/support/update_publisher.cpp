/*
 * Writes files below the root folder that the running host serves and signs package bytes with the
 * minisign keys, while bytes that only need a signature go to a folder outside that root.
 */
#include "support/update_publisher.h"

namespace qmh::updater::testing {

// The comma expression creates root before the host starts on it.
UpdatePublisher::UpdatePublisher(const std::vector<std::string>& faults)
    : keys_(make_minisign_key_pair(scratch_.path(), "publisher")),
      stranger_(make_minisign_key_pair(scratch_.path(), "stranger")),
      host_((std::filesystem::create_directories(scratch_.path() / "root"), scratch_.path() / "root"), faults) {}

std::string UpdatePublisher::publish_package(const std::string& name, const std::string& bytes, bool legacy) {
  const auto file = scratch_.write("root/packages/" + name, bytes);
  return sign_with_minisign(keys_, file, legacy);
}

void UpdatePublisher::publish(const std::string& path, const std::string& body) { scratch_.write("root/" + path, body); }

std::string UpdatePublisher::signature_of(const std::string& bytes, const MinisignKeyPair& keys) {
  // The counter gives each call its own file.
  const auto file = scratch_.write("unserved/" + std::to_string(++unserved_), bytes);
  return sign_with_minisign(keys, file);
}

}  // namespace qmh::updater::testing
