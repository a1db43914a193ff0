// The chat's answers, by the first of these words in the prompt (any case):
// "fail" a 500 with the error body; "clarify" a question back; "items" a
// read object listing two products; anything else an answer repeating the
// prompt. The answer and the read object come wrapped in `data`. Streamed
// (stream true and Accept: text/event-stream) the text goes as token frames,
// some named by an `event:` line and some by `type`, with a comment and a
// tool frame among them; "confirm" adds a confirm frame and "interrupt" ends
// with an error frame instead of done. Each frame leaves as it is written.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <sstream>

#include "http/request_id.h"
#include "rest/ai/ai_chat.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"

namespace qmh::service {
namespace {

constexpr std::size_t kPromptMaxChars = 4000;

// Frames the next stream sends before its connection ends; below 0: no cut.
std::atomic<int> stream_cut{-1};

bool mentions(const std::string& prompt, const std::string& word) {
  std::string lower(prompt.size(), ' ');
  std::transform(prompt.begin(), prompt.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(word) != std::string::npos;
}

nlohmann::json read_object() {
  return {{"items", {{{"name", "Cordless Drill"}, {"qty", 4}}, {{"name", "Shop Rags"}, {"qty", 12}}}}};
}

std::string reply_text(const std::string& prompt) {
  if (mentions(prompt, "clarify")) return "Which store do you mean?";
  return "You asked: " + prompt;
}

std::string frame(const nlohmann::json& data, const char* event = nullptr) {
  std::string text = event ? std::string("event: ") + event + "\n" : "";
  return text + "data: " + data.dump() + "\n\n";
}

std::vector<std::string> stream_frames(const std::string& prompt) {
  std::vector<std::string> frames;
  std::istringstream words(reply_text(prompt));
  std::string word;
  bool first = true;
  while (words >> word) {
    std::string piece = (first ? "" : " ") + word;
    frames.push_back(first ? ": composing\n\n" + frame({{"text", piece}}, "token")
                           : frame({{"type", "token"}, {"text", piece}}));
    if (first) frames.push_back(frame({{"type", "tool"}, {"name", "lookup"}, {"info", "store figures"}}));
    first = false;
  }
  if (mentions(prompt, "confirm")) frames.push_back(frame({{"draft", "Reorder 5 units of Cordless Drill"}}, "confirm"));
  frames.push_back(mentions(prompt, "interrupt") ? frame({{"type", "error"}, {"code", "MODEL_INTERRUPTED"}})
                                                 : frame(nlohmann::json::object(), "done"));
  return frames;
}

void send_stream(RequestContext& context, std::vector<std::string> frames) {
  int cut = stream_cut.exchange(-1);
  context.response.status = 200;
  context.response.set_chunked_content_provider(
      "text/event-stream", [frames = std::move(frames), cut, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
        if (cut >= 0 && sent == static_cast<std::size_t>(cut)) return false;
        if (sent == frames.size()) {
          sink.done();
          return true;
        }
        const std::string& next = frames[sent++];
        return sink.write(next.data(), next.size());
      });
}

void chat(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string prompt = required_text_field(body, "prompt", kPromptMaxChars);
  // The AI service's own error shape: an object under `error`.
  if (mentions(prompt, "fail"))
    return context.send_json(500, {{"error",
                                    {{"message", "The assistant could not answer."},
                                     {"code", "ASSISTANT_FAILED"},
                                     {"requestId", new_request_id()}}}});
  bool streamed = optional_flag(body, "stream", false) && context.request.get_header_value("Accept").find("text/event-stream") != std::string::npos;
  if (streamed) return send_stream(context, stream_frames(prompt));
  if (mentions(prompt, "clarify")) return context.send_json(200, {{"clarification", reply_text(prompt)}});
  if (mentions(prompt, "items")) return context.send_json(200, {{"data", read_object()}});
  context.send_json(200, {{"data", {{"answer", reply_text(prompt)}}}});
}

void cut_next_stream(RequestContext& context) {
  auto body = json_object_body(context.request);
  stream_cut = static_cast<int>(required_whole_number(body, "after_frames", 0, 1000));
  context.send_json(200, {{"after_frames", stream_cut.load()}});
}

}  // namespace

void install_ai_chat_routes(ApiRouter& router) {
  router.post("/api/ai/chat", Access::ai_workspace(Role::read_only), chat);
}

void install_ai_test_controls(ApiRouter& router) {
  router.post("/__test__/ai-stream-cut", Access::anyone(), cut_next_stream);
}

}  // namespace qmh::service
