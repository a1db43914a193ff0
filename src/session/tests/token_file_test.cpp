/*
 * Tests the token store both directly and through the operations the page calls. The fixture gives
 * each test its own folder and a router wired to a TokenFile there. Tests then read the file with
 * a second TokenFile, or damage or plant files, to check what reaches the disk. They cover
 * permissions, bounds on what is read, links at the partial name, the thread that does the work,
 * and refused calls.
 */
#include "session/token_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <thread>

#include "../../operations/tests/operation_test_support.h"
#include "session/session_operations.h"

namespace qmh::session {
namespace {

std::filesystem::path fresh_folder() {
  // mkdtemp fills in the X's in place, so the array must be writable.
  char pattern[] = "/tmp/qmh-tokens-XXXXXX";
  return mkdtemp(pattern);
}

class TokenFileTest : public ::testing::Test {
 protected:
  void SetUp() override { register_session_operations(router_, tokens_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Makes a call as the page would and hands back the reply.
  Result<nlohmann::json> call(std::string_view key, const nlohmann::json& args) {
    return operations::testing::call(router_, key, args);
  }

  // Members are built in this order and each needs the one before: the file path uses the folder,
  // and the store uses the path. The router comes last so that it is destroyed first, as its
  // operations refer to tokens_.
  const std::filesystem::path folder_ = fresh_folder();
  const std::filesystem::path file_ = session_token_file(folder_ / "data", "com.example.app");
  TokenFile tokens_{file_};
  bridge::HostOperationRouter router_;
};

TEST_F(TokenFileTest, TheEntriesSurviveANewStoreAndOnlyTheUserCanReadThem) {
  ASSERT_TRUE(call("session|set_token", {{"name", "refresh_token"}, {"value", "r-1"}}).ok());
  ASSERT_TRUE(call("session|set_token", {{"name", "username"}, {"value", "olivia"}}).ok());
  ASSERT_TRUE(call("session|set_token", {{"name", "refresh_token"}, {"value", "r-2"}}).ok());
  ASSERT_TRUE(call("session|remove_token", {{"name", "username"}}).ok());

  // A new store on the same path stands for a restart: it can know only what is on the disk.
  TokenFile after_restart(file_);
  // The second set of the same name replaced r-1.
  EXPECT_EQ(after_restart.get("refresh_token"), "r-2");
  EXPECT_EQ(after_restart.get("username"), std::nullopt);
  EXPECT_EQ(*call("session|get_token", {{"name", "id_token"}}), nullptr);

  struct stat status {};
  ASSERT_EQ(::stat(file_.c_str(), &status), 0);
  // Read and write for the user, nothing for group or others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // The partial file was renamed to the real name, so none may be left over.
  EXPECT_FALSE(std::filesystem::exists(file_.string() + ".partial"));
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Each text must read as an empty store without an error, and must not stop the next write.
TEST_F(TokenFileTest, ADamagedFileHoldsNothingAndTheNextWriteReplacesIt) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The small nested arrays have about 200,000 bytes, under the limit of 262,144, so the nesting
  // check has to refuse them even though a good token stands in front. The nested objects, with
  // 600,001 bytes, already fail on size. The last text is good JSON followed by 8 MiB of spaces,
  // so reading just its start would wrongly find a token.
  const Case cases[] = {
      {"cut short", "{\"refresh_token\":"},
      {"not an object", "[\"r\"]"},
      {"not a text", "{\"refresh_token\":7}"},
      {"deeply nested arrays, small", "{\"refresh_token\":\"r\",\"x\":" + repeated("[", 100'000) + repeated("]", 100'000) + "}"},
      {"deeply nested objects", repeated("{\"a\":", 100'000) + "1" + repeated("}", 100'000)},
      {"a token larger than any", "{\"refresh_token\":\"" + std::string(1 << 20, 'r') + "\"}"},
      {"planted large file", "{\"refresh_token\":\"r\"}" + std::string(8 << 20, ' ')},
  };
  for (const auto& c : cases) {
    // The folder is missing in the first round, since nothing has been written yet.
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::trunc | std::ios::binary) << c.text;
    EXPECT_EQ(*call("session|get_token", {{"name", "refresh_token"}}), nullptr) << c.name;
    // The store starts over from an empty object here and replaces the damaged file.
    ASSERT_TRUE(call("session|set_token", {{"name", "id_token"}, {"value", "i"}}).ok()) << c.name;
    EXPECT_EQ(*call("session|get_token", {{"name", "id_token"}}), "i") << c.name;
  }
  // Brackets inside a token's text are not nesting.
  ASSERT_TRUE(call("session|set_token", {{"name", "username"}, {"value", repeated("[{", 50)}}).ok());
  // The value holds 100 opening brackets, far over the nesting limit of 8, and must still come
  // back unchanged.
  EXPECT_EQ(*call("session|get_token", {{"name", "username"}}), repeated("[{", 50));
}

TEST_F(TokenFileTest, TheFileIsReadAndWrittenOffTheCallersThread) {
  ASSERT_TRUE(call("session|set_token", {{"name", "username"}, {"value", "olivia"}}).ok());
  for (const char* key : {"session|get_token", "session|set_token", "session|remove_token"}) {
    // The reply passes on the id of the thread it runs on, which is compared with the test's own
    // thread.
    std::promise<std::thread::id> answered;
    // One set of arguments serves the three keys, as get and remove do not look at the value.
    router_.call(key, {{"name", "username"}, {"value", "o"}}, operations::testing::main_page(),
                 [&answered](Result<nlohmann::ordered_json>) { answered.set_value(std::this_thread::get_id()); });
    auto on = answered.get_future();
    // A reply that never comes fails the test after 20 s and does not block it for good.
    ASSERT_EQ(on.wait_for(std::chrono::seconds(20)), std::future_status::ready) << key;
    EXPECT_NE(on.get(), std::this_thread::get_id()) << key;
  }
}

TEST_F(TokenFileTest, ALinkPlantedAtTheFileBeingWrittenIsNotWrittenThrough) {
  std::filesystem::create_directories(file_.parent_path());
  const auto victim = folder_ / "victim";
  std::ofstream(victim) << "keep me";
  // The link sits at the partial name, which the store opens for writing. Creating the file there
  // fails because the name exists; the link is then unlinked and a new file made, leaving the
  // victim alone.
  std::filesystem::create_symlink(victim, file_.string() + ".partial");

  ASSERT_TRUE(call("session|set_token", {{"name", "refresh_token"}, {"value", "r-1"}}).ok());
  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  // The rename must put a regular file at the real name, not the planted link.
  EXPECT_FALSE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(TokenFile(file_).get("refresh_token"), "r-1");
}

TEST_F(TokenFileTest, CallsItCannotUseAreRefused) {
  struct Case {
    std::string key;
    nlohmann::json args;
    std::string error;
  };
  // The first two have names outside the known four, one of them shaped like a path; the others
  // lack a required argument. The error texts are compared in full, so a change of wording breaks
  // this test.
  const Case cases[] = {
      {"session|get_token", {{"name", "qmh_theme"}}, "not a session token: qmh_theme"},
      {"session|set_token", {{"name", "../other"}, {"value", "x"}}, "not a session token: ../other"},
      {"session|set_token", {{"name", "id_token"}}, "invalid args `value` for command `session|set_token`: missing required key value"},
      {"session|remove_token", nlohmann::json::object(), "invalid args `name` for command `session|remove_token`: missing required key name"},
  };
  for (const auto& c : cases) {
    auto answer = call(c.key, c.args);
    ASSERT_FALSE(answer.ok()) << c.key << " " << c.args.dump();
    EXPECT_EQ(answer.error(), c.error) << c.key;
  }
  // Refused calls end before any work is posted, so not even an empty store may appear.
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace qmh::session
