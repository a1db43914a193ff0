#pragma once
// Handles the page holds on host objects (open files, HTTP exchanges),
// named by a number it passes back. Any thread may use the table.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "core/result.h"

namespace qmh::operations {

class Resource {
 public:
  virtual ~Resource() = default;
  // Releases what the handle holds; also called when the page closes it.
  virtual void close() {}
};

class ResourceTable {
 public:
  std::uint32_t add(std::shared_ptr<Resource> resource);
  // The resource under `rid` if it is of type T.
  template <typename T>
  Result<std::shared_ptr<T>> get(std::uint32_t rid) const {
    auto found = std::dynamic_pointer_cast<T>(lookup(rid));
    if (!found) return fail(invalid_text(rid));
    return found;
  }
  // Takes the resource out of the table without closing it.
  void remove(std::uint32_t rid);
  Status close(std::uint32_t rid);

 private:
  std::shared_ptr<Resource> lookup(std::uint32_t rid) const;
  static std::string invalid_text(std::uint32_t rid);

  mutable std::mutex mutex_;
  std::uint32_t next_ = 1;
  std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
};

}  // namespace qmh::operations
