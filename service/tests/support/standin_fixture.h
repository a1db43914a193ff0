#pragma once
// One stand-in per test suite, reset to the sample data before every test.
#include <gtest/gtest.h>

#include <memory>

#include "seed/sample_data.h"
#include "support/api_client.h"
#include "support/standin_process.h"
#include "support/temp_dir.h"
#include "support/token_minter.h"

namespace qmh::service::testing {

class StandInTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    server_ = std::make_unique<StandInProcess>(dir_->path());
    minter_ = std::make_unique<TokenMinter>(dir_->path());
    api_ = std::make_unique<ApiClient>(*server_, *minter_);
  }
  // The reverse order: the client refers to the minter, and the folder goes last.
  static void TearDownTestSuite() {
    api_.reset();
    minter_.reset();
    server_.reset();
    dir_.reset();
  }
  // A fatal failure here makes GoogleTest skip the test body.
  void SetUp() override { ASSERT_EQ(api().control("POST", "reset").status, 200); }

 public:
  // Public and static so that free helper functions can use them too.
  static ApiClient& api() { return *api_; }
  static StandInProcess& server() { return *server_; }
  static const TokenMinter& minter() { return *minter_; }

 private:
  static inline std::unique_ptr<TempDir> dir_;
  static inline std::unique_ptr<StandInProcess> server_;
  static inline std::unique_ptr<TokenMinter> minter_;
  static inline std::unique_ptr<ApiClient> api_;
};

}  // namespace qmh::service::testing
