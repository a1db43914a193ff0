#include "session/token_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../../operations/tests/operation_test_support.h"
#include "session/session_operations.h"

namespace qmh::session {
namespace {

std::filesystem::path fresh_folder() {
  char pattern[] = "/tmp/qmh-tokens-XXXXXX";
  return mkdtemp(pattern);
}

class TokenFileTest : public ::testing::Test {
 protected:
  void SetUp() override { register_session_operations(router_, tokens_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Result<nlohmann::json> call(std::string_view key, const nlohmann::json& args) {
    return operations::testing::call(router_, key, args);
  }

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

  TokenFile after_restart(file_);
  EXPECT_EQ(after_restart.get("refresh_token"), "r-2");
  EXPECT_EQ(after_restart.get("username"), std::nullopt);
  EXPECT_EQ(*call("session|get_token", {{"name", "id_token"}}), nullptr);

  struct stat status {};
  ASSERT_EQ(::stat(file_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(file_.string() + ".partial"));
}

TEST_F(TokenFileTest, ADamagedFileHoldsNothingAndTheNextWriteReplacesIt) {
  for (const char* damaged : {"{\"refresh_token\":", "[\"r\"]", "{\"refresh_token\":7}"}) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::trunc) << damaged;
    EXPECT_EQ(*call("session|get_token", {{"name", "refresh_token"}}), nullptr) << damaged;
    ASSERT_TRUE(call("session|set_token", {{"name", "id_token"}, {"value", "i"}}).ok()) << damaged;
    EXPECT_EQ(*call("session|get_token", {{"name", "id_token"}}), "i") << damaged;
  }
}

TEST_F(TokenFileTest, CallsItCannotUseAreRefused) {
  struct Case {
    std::string key;
    nlohmann::json args;
    std::string error;
  };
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
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace qmh::session
