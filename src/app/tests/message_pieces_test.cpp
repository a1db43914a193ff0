/*
 * Checks that interleaved pieces of two keys are joined per key in arrival order, that the first
 * colon alone splits key from text, and that taking a key empties it.
 */
#include "app/message_pieces.h"

#include <gtest/gtest.h>

namespace qmh::app {
namespace {

TEST(MessagePieces, JoinsEachKeysPiecesInOrderAndGivesThemOnce) {
  MessagePieces pieces;
  for (const char* piece : {"a-1:{\"name\":", "b-1:[1,", "a-1:\"x\",\"args\"", "no key here", ":no key", "b-1:2]",
                            "a-1::{\"k\":\"a:b\"}}"}) {
    pieces.add(piece);
  }
  EXPECT_EQ(pieces.take("a-1"), "{\"name\":\"x\",\"args\":{\"k\":\"a:b\"}}");
  EXPECT_EQ(pieces.take("b-1"), "[1,2]");
  EXPECT_EQ(pieces.take("a-1"), std::nullopt);
  EXPECT_EQ(pieces.take("never"), std::nullopt);
}

}  // namespace
}  // namespace qmh::app
