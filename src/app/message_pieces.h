#pragma once
// A bridge message too long to cross in one piece comes as pieces: each
// "key:text" appends to the message under its key, and the call then
// claims the whole message by key. Every piece crosses quickly, so the
// window keeps answering while a large report travels.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qmh::app {

class MessagePieces {
 public:
  // A piece without a key is dropped.
  void add(std::string_view piece);
  // The message under the key, once; nullopt when no piece came for it.
  std::optional<std::string> take(const std::string& key);

 private:
  std::map<std::string, std::string, std::less<>> messages_;
};

}  // namespace qmh::app
