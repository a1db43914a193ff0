#pragma once
// A publisher of updates for one test: a key pair made by minisign, a
// folder of manifests and packages, and the update host serving it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/minisign_tool.h"
#include "support/scratch_folder.h"
#include "support/update_host_process.h"

namespace qmh::updater::testing {

class UpdatePublisher {
 public:
  // `faults` as the update host's --fault takes them ("<path>=<kind>").
  explicit UpdatePublisher(const std::vector<std::string>& faults = {});

  const MinisignKeyPair& keys() const { return keys_; }
  // A second key pair that signs nothing the publisher serves.
  const MinisignKeyPair& stranger() const { return stranger_; }
  UpdateHostProcess& host() { return host_; }

  // Serves `bytes` at /packages/<name> and answers its signature text.
  std::string publish_package(const std::string& name, const std::string& bytes, bool legacy = false);
  // Serves `body` at /<path>.
  void publish(const std::string& path, const std::string& body);
  std::string url(const std::string& path) const { return host_.origin() + "/" + path; }

  // The signature text of `bytes` by `keys`, for a file that is not served.
  std::string signature_of(const std::string& bytes, const MinisignKeyPair& keys);

 private:
  ScratchFolder scratch_;
  MinisignKeyPair keys_;
  MinisignKeyPair stranger_;
  UpdateHostProcess host_;
  int unserved_ = 0;
};

}  // namespace qmh::updater::testing
