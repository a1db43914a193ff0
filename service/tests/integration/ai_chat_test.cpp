// POST /api/ai/chat: a token and a workspace of the caller, each kind of
// fixed answer, the event stream in order, a stream cut short, and CORS.
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using AiChatTest = StandInTest;

const std::string kChat = "/api/ai/chat";
const httplib::Headers kHarbor = {{"X-Workspace-Id", sample::kHarborWorkspaceId}};

// Leaving out stream asks for one whole JSON answer; the streaming tests set it and also send the
// matching Accept header.
nlohmann::json ask(const std::string& prompt, bool stream = false) {
  return {{"prompt", prompt}, {"stream", stream}, {"conversationId", "conv-1"}};
}

// The frames of a streamed answer, each frame's lines joined by "|".
std::vector<std::string> frames_of(const std::string& body) {
  std::vector<std::string> frames;
  // A blank line ends a frame, and start then moves past its two newlines. Text after the last
  // blank line is dropped, so "a\nb\n\nc" gives the single frame "a|b".
  for (std::size_t start = 0, end; (end = body.find("\n\n", start)) != std::string::npos; start = end + 2) {
    std::string frame = body.substr(start, end - start);
    std::replace(frame.begin(), frame.end(), '\n', '|');
    frames.push_back(frame);
  }
  return frames;
}

TEST_F(AiChatTest, NeedsATokenAndAWorkspaceOfTheCaller) {
  // Three refusals in turn: no token, a workspace the caller is not in, and a body without a
  // prompt.
  EXPECT_EQ(api().send("POST", kChat, std::nullopt, ask("hi"), kHarbor).status, 401);
  EXPECT_EQ(api().send("POST", kChat, sample::kReadOnlyId, ask("hi"), {{"X-Workspace-Id", sample::kNorthwindWorkspaceId}}).status, 403);
  EXPECT_EQ(api().send("POST", kChat, sample::kReadOnlyId, nlohmann::json{{"stream", false}}, kHarbor).status, 422);
}

TEST_F(AiChatTest, AnswersEachKindByAWordOfThePrompt) {
  struct Case {
    const char* prompt;
    int status;
    nlohmann::json body;
  };
  // The words that choose the answer are clarify, in whatever case, and items; a prompt with
  // neither is echoed back. Bodies are compared whole, so an extra field would fail.
  const Case cases[] = {
      {"How is stock?", 200, {{"data", {{"answer", "You asked: How is stock?"}}}}},
      {"Please CLARIFY", 200, {{"clarification", "Which store do you mean?"}}},
      {"list the items", 200, {{"data", {{"items", {{{"name", "Cordless Drill"}, {"qty", 4}}, {{"name", "Shop Rags"}, {"qty", 12}}}}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    Reply reply = api().send("POST", kChat, sample::kReadOnlyId, ask(c.prompt), kHarbor);
    ASSERT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json(), c.body);
  }
  // Kept out of the table because its requestId is not known beforehand; it can only be checked
  // for being there.
  Reply failed = api().send("POST", kChat, sample::kReadOnlyId, ask("fail now"), kHarbor);
  ASSERT_EQ(failed.status, 500);
  EXPECT_EQ(failed.json()["error"]["message"], "The assistant could not answer.");
  EXPECT_EQ(failed.json()["error"]["code"], "ASSISTANT_FAILED");
  EXPECT_FALSE(failed.json()["error"]["requestId"].get<std::string>().empty());
}

TEST_F(AiChatTest, StreamsTheAnswerAsFramesInOrderAndCutsWhenAsked) {
  httplib::Headers streaming = {{"X-Workspace-Id", sample::kHarborWorkspaceId}, {"Accept", "text/event-stream"}};
  Reply reply = api().send("POST", kChat, sample::kReadOnlyId, ask("Say hi, then confirm", true), streaming);
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.header("Content-Type"), "text/event-stream");
  // The echoed answer is cut into words that keep their leading space, so joining the texts
  // restores it. The first token names its type in an event line and the later ones in their data,
  // so a reader must handle both forms. The confirm frame comes from that word in the prompt, and
  // done closes the stream.
  EXPECT_EQ(frames_of(reply.body), (std::vector<std::string>{
                                       ": composing",
                                       "event: token|data: {\"text\":\"You\"}",
                                       "data: {\"info\":\"store figures\",\"name\":\"lookup\",\"type\":\"tool\"}",
                                       "data: {\"text\":\" asked:\",\"type\":\"token\"}",
                                       "data: {\"text\":\" Say\",\"type\":\"token\"}",
                                       "data: {\"text\":\" hi,\",\"type\":\"token\"}",
                                       "data: {\"text\":\" then\",\"type\":\"token\"}",
                                       "data: {\"text\":\" confirm\",\"type\":\"token\"}",
                                       "event: confirm|data: {\"draft\":\"Reorder 5 units of Cordless Drill\"}",
                                       "event: done|data: {}",
                                   }));

  auto interrupted = frames_of(api().send("POST", kChat, sample::kReadOnlyId, ask("interrupt", true), streaming).body);
  // An interrupted answer ends on the error frame, with no done after it.
  EXPECT_EQ(interrupted.back(), "data: {\"code\":\"MODEL_INTERRUPTED\",\"type\":\"error\"}");

  // Arms the cut for the next stream only, so the order of the two requests below matters.
  ASSERT_EQ(api().control("POST", "ai-stream-cut", nlohmann::json{{"after_frames", 2}}).status, 200);
  // The connection ends without the stream's last chunk: no whole answer arrives.
  EXPECT_EQ(api().send("POST", kChat, sample::kReadOnlyId, ask("a long answer here", true), streaming).status, 0);
  auto whole = frames_of(api().send("POST", kChat, sample::kReadOnlyId, ask("again", true), streaming).body);
  // The six are composing, "You", the tool, " asked:", " again" and done; the prompt has no word
  // that adds a confirm frame.
  EXPECT_EQ(whole.size(), 6u) << "the cut holds for one stream";
}

TEST_F(AiChatTest, APreflightAllowsTheAcceptHeader) {
  auto reply = api().http().Options(kChat, {{"Origin", "http://127.0.0.1:4173"}, {"Access-Control-Request-Method", "POST"}});
  // The result is empty when no response arrived, and the next line dereferences it.
  ASSERT_TRUE(reply);
  EXPECT_NE(reply->get_header_value("Access-Control-Allow-Headers").find("Accept"), std::string::npos);
}

}  // namespace
}  // namespace qmh::service::testing
