/*
 * Runs a table of payloads through PageArguments, built as a command or as an operation, and
 * compares the complete outcome, error text included. Small adapters turn each typed read into a
 * text result, so one function type fits every row.
 */
#include "bridge/argument_decoding.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmh::bridge {
namespace {

using Read = std::function<Result<std::string>(const PageArguments&)>;

Result<std::string> text_of(const PageArguments& arguments) { return arguments.text("path"); }
Result<std::string> u32_of(const PageArguments& arguments) {
  // No key is passed, so this also relies on the default key "rid".
  auto rid = arguments.resource_id();
  if (!rid) return fail(rid.error());
  return std::to_string(*rid);
}
Result<std::string> u64_of(const PageArguments& arguments) {
  auto ms = arguments.optional_u64("timeout");
  if (!ms) return fail(ms.error());
  // "none" marks a successful read of an absent value, which keeps it apart from an error.
  return *ms ? std::to_string(**ms) : "none";
}

// Commands and operations share one reader; these are the rules where
// the two differ, beside the ones they share.
TEST(PageArguments, CommandsAndOperationsReadTheirOwnWay) {
  struct Case {
    const char* label;
    bool command;
    std::optional<nlohmann::json> payload;
    Read read;
    Result<std::string> expected;
  };
  // Used for both kinds of call, so the two different messages can come only from the kind.
  const nlohmann::json null_path = {{"path", nullptr}};
  // The rid rows probe the edges: 4294967295 is read, while 4294967296 and -1 are refused with the
  // number quoted. The timeout of 1.5 must be refused, not cut to 1.
  const Case cases[] = {
      {"command null is mistyped", true, null_path, text_of,
       fail("invalid args `path` for command `c`: invalid type: null, expected a string")},
      {"operation null is absent", false, null_path, text_of,
       fail("invalid args `path` for command `o`: missing required key path")},
      {"command missing names the command", true, nlohmann::json::object(), text_of,
       fail("invalid args `path` for command `c`: command c missing required key path")},
      {"bytes payload has no keys", true, std::nullopt, text_of,
       fail("invalid args `path` for command `c`: command c expected a value for key path but the IPC call used a "
            "bytes payload")},
      {"text", false, nlohmann::json{{"path", "/a"}}, text_of, std::string("/a")},
      {"u32 at its top", false, nlohmann::json{{"rid", 4294967295u}}, u32_of, std::string("4294967295")},
      {"u32 past its top", false, nlohmann::json{{"rid", 4294967296u}}, u32_of,
       fail("invalid args `rid` for command `o`: invalid type: integer `4294967296`, expected u32")},
      {"u32 negative", false, nlohmann::json{{"rid", -1}}, u32_of,
       fail("invalid args `rid` for command `o`: invalid type: integer `-1`, expected u32")},
      {"u64 absent", false, nlohmann::json::object(), u64_of, std::string("none")},
      {"u64 fraction", false, nlohmann::json{{"timeout", 1.5}}, u64_of,
       fail("invalid args `timeout` for command `o`: invalid type: floating point `1.5`, expected u64")},
  };
  for (const auto& c : cases) {
    // operation() keeps a pointer to its argument, so the value needs a name that lives until the
    // read; a temporary would be gone by then.
    const nlohmann::json operation_args = c.payload.value_or(nlohmann::json());
    const PageArguments arguments =
        c.command ? PageArguments::command("c", c.payload) : PageArguments::operation("o", operation_args);
    const auto got = c.read(arguments);
    // Success is compared first, because equal texts alone could hide a value returned where an
    // error was expected.
    ASSERT_EQ(got.ok(), c.expected.ok()) << c.label;
    EXPECT_EQ(got.ok() ? got.value() : got.error(), c.expected.ok() ? c.expected.value() : c.expected.error())
        << c.label;
  }
}

}  // namespace
}  // namespace qmh::bridge
