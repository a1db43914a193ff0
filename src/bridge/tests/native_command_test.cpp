/*
 * Drives the dispatcher directly, without workers, using command bodies that record their calls
 * instead of printing or saving. dispatch() builds an invocation, runs it and returns whether the
 * name was taken, the latest response and how many there were. Tests compare the exact response
 * text, and the recorded calls show whether a body ran and with which decoded arguments.
 */
#include "bridge/native_command.h"

#include <gtest/gtest.h>

#include <optional>

namespace qmh::bridge {
namespace {

// Each body logs before it does anything else, so an empty list means that decoding stopped the
// call before the body.
class RecordingCommands : public NativeCommands {
 public:
  Result<PrintLabelsResult> print_labels(const std::vector<std::string>& paths) override {
    calls.push_back("print_labels:" + std::to_string(paths.size()));
    // Reports every path as failed: two paths give printed 0, total 2 and two errors. As printed
    // and total differ, swapping them would show.
    return PrintLabelsResult{0, static_cast<std::uint32_t>(paths.size()),
                             std::vector<std::string>(paths.size(), "failed")};
  }
  Result<SaveCsvResult> save_csv_to_downloads(AppHandle, const std::string& filename,
                                              const std::string& contents) override {
    calls.push_back("save_csv:" + filename + ":" + contents);
    // The one name that makes the body itself fail, as opposed to the argument decoding; the call
    // is logged all the same.
    if (filename == "bad.csv") return fail("Invalid filename");
    return SaveCsvResult{"/home/u/Downloads/" + filename};
  }
  Status print_pdf(const std::string& path) override {
    calls.push_back("print_pdf:" + path);
    return done();
  }
  std::vector<std::string> calls;
};

// An unknown name must leave `handled` false with no response, while a decoding error sets it and
// gives one response, so both facts are kept.
struct Answer {
  bool handled = false;
  std::optional<Result<std::string>> response;
  int responses = 0;
};

Answer dispatch(const std::string& command, std::optional<nlohmann::json> payload,
                RecordingCommands& commands) {
  Answer answer;
  // The responder writes to a local by reference, which works because the dispatcher answers
  // before dispatch() returns; a later answer would write to a dead object.
  Invocation invocation{command, std::move(payload), AppHandle{},
                        [&answer](Result<std::string> r) {
                          answer.response.emplace(std::move(r));
                          // Counted as well as stored, since emplace would silently replace a
                          // first answer with a second.
                          ++answer.responses;
                        }};
  answer.handled = handle_native_command_once(std::move(invocation), commands);
  return answer;
}

nlohmann::json json(const char* text) { return nlohmann::json::parse(text); }

TEST(NativeCommandDispatch, NamesAreMatchedExactly) {
  // Near misses: a missing letter, other case, a trailing space and a plugin name. Any trimming,
  // case folding or prefix match in the dispatcher would accept one of them.
  for (const char* name : {"print_label", "Print_pdf", "print_pdf ", "PRINT_LABELS",
                           "save_csv_to_download", "", "plugin:shell|open"}) {
    RecordingCommands commands;
    auto answer = dispatch(name, json("{}"), commands);
    EXPECT_FALSE(answer.handled) << name;
    EXPECT_EQ(answer.responses, 0) << name;
    EXPECT_TRUE(commands.calls.empty()) << name;
  }
}

TEST(NativeCommandDispatch, ArgumentErrorsCarryTheExactText) {
  struct Case {
    const char* command;
    std::optional<nlohmann::json> payload;
    // Null marks the row whose arguments are valid: quotes, a backslash and a newline inside the
    // path are no reason to reject it.
    const char* expected;
  };
  // `[]` is expected to read as a missing key because it has no members to look up. In `["a.png",
  // 7]` the first entry passes and the second is the one described. With `{}`,
  // save_csv_to_downloads complains about the filename only, as decoding stops at the first
  // failure.
  const Case cases[] = {
      {"print_labels", json("{}"),
       "invalid args `paths` for command `print_labels`: command print_labels missing required key paths"},
      {"print_labels", json(R"({"paths":5})"),
       "invalid args `paths` for command `print_labels`: invalid type: integer `5`, expected a sequence"},
      {"print_labels", json(R"({"paths":-5})"),
       "invalid args `paths` for command `print_labels`: invalid type: integer `-5`, expected a sequence"},
      {"print_labels", json(R"({"paths":null})"),
       "invalid args `paths` for command `print_labels`: invalid type: null, expected a sequence"},
      {"print_labels", json(R"({"paths":"a.png"})"),
       "invalid args `paths` for command `print_labels`: invalid type: string \"a.png\", expected a sequence"},
      {"print_labels", json(R"({"paths":{"a":1}})"),
       "invalid args `paths` for command `print_labels`: invalid type: map, expected a sequence"},
      {"print_labels", json(R"({"paths":["a.png", 7]})"),
       "invalid args `paths` for command `print_labels`: invalid type: integer `7`, expected a string"},
      {"print_labels", json(R"({"paths":[true]})"),
       "invalid args `paths` for command `print_labels`: invalid type: boolean `true`, expected a string"},
      {"print_labels", json(R"({"paths":[1.5]})"),
       "invalid args `paths` for command `print_labels`: invalid type: floating point `1.5`, expected a string"},
      {"print_labels", json(R"({"paths":[["x"]]})"),
       "invalid args `paths` for command `print_labels`: invalid type: sequence, expected a string"},
      {"print_labels", std::nullopt,
       "invalid args `paths` for command `print_labels`: command print_labels expected a value for key paths but the IPC call used a bytes payload"},
      {"print_labels", json("[]"),
       "invalid args `paths` for command `print_labels`: command print_labels missing required key paths"},
      {"save_csv_to_downloads", json("{}"),
       "invalid args `filename` for command `save_csv_to_downloads`: command save_csv_to_downloads missing required key filename"},
      {"save_csv_to_downloads", json(R"({"filename":"r.csv"})"),
       "invalid args `contents` for command `save_csv_to_downloads`: command save_csv_to_downloads missing required key contents"},
      {"save_csv_to_downloads", json(R"({"contents":"a,b"})"),
       "invalid args `filename` for command `save_csv_to_downloads`: command save_csv_to_downloads missing required key filename"},
      {"save_csv_to_downloads", json(R"({"filename":2.0,"contents":"x"})"),
       "invalid args `filename` for command `save_csv_to_downloads`: invalid type: floating point `2.0`, expected a string"},
      {"save_csv_to_downloads", json(R"({"filename":"r.csv","contents":false})"),
       "invalid args `contents` for command `save_csv_to_downloads`: invalid type: boolean `false`, expected a string"},
      {"print_pdf", json(R"({"path":null})"),
       "invalid args `path` for command `print_pdf`: invalid type: null, expected a string"},
      {"print_pdf", json(R"({"path":"a\"b\\c\nd"})"),
       nullptr},
      {"print_pdf", json(R"({"file":"/tmp/a.pdf"})"),
       "invalid args `path` for command `print_pdf`: command print_pdf missing required key path"},
  };
  for (const auto& c : cases) {
    RecordingCommands commands;
    auto answer = dispatch(c.command, c.payload, commands);
    // A call with bad arguments still counts as handled; false would tell the caller to send a
    // not-found rejection on top.
    ASSERT_TRUE(answer.handled) << c.command;
    // Comes before the response is read, because the optional is empty when nothing was answered.
    ASSERT_EQ(answer.responses, 1) << c.command;
    if (c.expected == nullptr) {
      EXPECT_TRUE(answer.response->ok());
      continue;
    }
    ASSERT_FALSE(answer.response->ok()) << c.expected;
    EXPECT_EQ(answer.response->error(), c.expected);
    EXPECT_TRUE(commands.calls.empty()) << "the body must not run: " << c.expected;
  }
}

TEST(NativeCommandDispatch, QuotesControlCharactersInStringValues) {
  RecordingCommands commands;
  auto answer = dispatch("print_labels", json(R"({"paths":"a\"b\\c\n\u0001"})"), commands);
  EXPECT_EQ(answer.response->error(),
            "invalid args `paths` for command `print_labels`: invalid type: string "
            "\"a\\\"b\\\\c\\n\\u{1}\", expected a sequence");
}

TEST(NativeCommandDispatch, SuccessfulCommandsAnswerTheirRecords) {
  struct Case {
    const char* command;
    nlohmann::json payload;
    const char* expected_json;
    const char* expected_call;
  };
  // Members the command does not know, such as `extra` and `x`, are ignored, and contents may come
  // before filename. An empty list is a valid list, so it reaches the body and gives zero counts.
  const Case cases[] = {
      {"print_labels", json(R"({"paths":["/t/a.png","/t/b.png"],"extra":1})"),
       R"({"printed":0,"total":2,"errors":["failed","failed"]})", "print_labels:2"},
      {"print_labels", json(R"({"paths":[]})"), R"({"printed":0,"total":0,"errors":[]})",
       "print_labels:0"},
      {"save_csv_to_downloads", json(R"({"contents":"a,b","filename":"r.csv","x":null})"),
       R"({"savedPath":"/home/u/Downloads/r.csv"})", "save_csv:r.csv:a,b"},
      {"print_pdf", json(R"({"path":"/t/x.pdf"})"), "null", "print_pdf:/t/x.pdf"},
  };
  for (const auto& c : cases) {
    RecordingCommands commands;
    auto answer = dispatch(c.command, c.payload, commands);
    ASSERT_TRUE(answer.handled);
    ASSERT_EQ(answer.responses, 1);
    ASSERT_TRUE(answer.response->ok()) << answer.response->error();
    EXPECT_EQ(answer.response->value(), c.expected_json);
    // Comparing the whole list proves a single call, and swapped arguments would show as
    // "save_csv:a,b:r.csv".
    EXPECT_EQ(commands.calls, std::vector<std::string>{c.expected_call});
  }
}

TEST(NativeCommandDispatch, CommandErrorsRejectWithTheirText) {
  RecordingCommands commands;
  // The empty contents are a valid string, so decoding succeeds and the rejection comes from the
  // body. Its text must arrive without the "invalid args" wording.
  auto answer = dispatch("save_csv_to_downloads", json(R"({"filename":"bad.csv","contents":""})"), commands);
  ASSERT_EQ(answer.responses, 1);
  EXPECT_EQ(answer.response->error(), "Invalid filename");
}

TEST(NativeCommandRecords, KeepMemberOrder) {
  // Compared as text, because comparing parsed objects could hide a changed member order. The
  // unequal counts 3 and 4 also show that each number lands under its own name.
  EXPECT_EQ(write_print_labels_result({3, 4, {"x"}}), R"({"printed":3,"total":4,"errors":["x"]})");
  EXPECT_EQ(write_save_csv_result({"/d/r.csv"}), R"({"savedPath":"/d/r.csv"})");
}

}  // namespace
}  // namespace qmh::bridge
