/*
 * Collects text under string keys until a caller takes it, which also removes the entry.
 */
#include "app/message_pieces.h"

namespace qmh::app {

void MessagePieces::add(std::string_view piece) {
  // Splits at the first colon, so "k:a:b" appends "a:b" under "k".
  const std::size_t colon = piece.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  messages_[std::string(piece.substr(0, colon))].append(piece.substr(colon + 1));
}

std::optional<std::string> MessagePieces::take(const std::string& key) {
  auto found = messages_.find(key);
  if (found == messages_.end()) return std::nullopt;
  std::string message = std::move(found->second);
  messages_.erase(found);
  return message;
}

}  // namespace qmh::app
