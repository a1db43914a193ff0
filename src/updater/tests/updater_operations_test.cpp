/*
 * Drives the updater's operations the way a page does, by name and JSON arguments through a
 * router, against a publisher that serves a manifest and a package. The fixture publishes version
 * 0.6.0 and builds the services with channels, an installer launch and a process end that the
 * tests can observe. A check returns a resource id, a download takes that id and returns another
 * for the bytes, and an install takes both. A successful install ends the host in place of
 * answering, so the tests wait for that signal and then for the dropped answer.
 */
#include "updater/updater_operations.h"

#include <gtest/gtest.h>

#include <future>
#include <map>

#include "support/test_updater.h"
#include "support/update_publisher.h"

namespace qmh::updater {
namespace {

using testing::UpdatePublisher;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Begins like a Debian package, with the `!<arch>` line and the debian-binary member, followed by
// 204800 filler bytes.
const std::string kDeb = "!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\n" +
                         std::string(200 * 1024, 'd');

// Collects messages by channel number. Both methods lock, because messages may be sent from
// another thread than the one running the test.
class RecordingChannels final : public bridge::ChannelSender {
 public:
  void send(std::uint32_t channel, Json message) override {
    std::lock_guard lock(mutex_);
    messages_[channel].push_back(std::move(message));
  }
  std::vector<Json> messages(std::uint32_t channel) const {
    std::lock_guard lock(mutex_);
    // Uses find and returns a copy: an unused channel gives an empty list without being created,
    // and later messages do not alter what the caller holds.
    auto found = messages_.find(channel);
    return found == messages_.end() ? std::vector<Json>{} : found->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::uint32_t, std::vector<Json>> messages_;
};

// The page's side: calls an operation and waits for its one answer.
class UpdaterOperationsTest : public ::testing::Test {
 protected:
  // The launch answer is a parameter so that a derived fixture can make the installer fail to
  // start. The initialisers read publisher_ and scratch_, so those two must stay declared before
  // config_ and folders_.
  explicit UpdaterOperationsTest(Status launch_answer = done())
      : config_(testing::test_config({publisher_.url("updates/latest.json")}, publisher_.keys().pubkey())),
        client_(testing::trusting_client_options()),
        folders_(std::nullopt, scratch_.path()),
        launcher_(std::move(launch_answer)) {
    // The package is published first, because the manifest has to carry the signature this
    // returns.
    const std::string signature = publisher_.publish_package("qmh_0.6.0_amd64.deb", kDeb);
    publisher_.publish("updates/latest.json",
                       OrderedJson{{"version", "0.6.0"},
                            {"notes", "Faster start"},
                            {"pub_date", "2024-05-01T10:00:00Z"},
                            {"required", true},
                            {"platforms",
                             {{"linux-x86_64",
                               {{"url", publisher_.url("packages/qmh_0.6.0_amd64.deb")}, {"signature", signature}}}}}}
                           .dump());
    // Ending the process is replaced by fulfilling ended_, so the test program runs on. A promise
    // accepts one value, so a second end would throw from this callback.
    services_.reset(new UpdaterServices{
        .config = config_,
        .http_client = client_,
        .resources = resources_,
        .channels = channels_,
        .folders = folders_,
        .installer = launcher_,
        .end_process = [this] { ended_.set_value(); },
    });
    // Needs services_ filled, since it passes the object itself.
    register_updater_operations(router_, *services_);
  }

  // Drops the services before the members they were built from. Being declared last, services_
  // would go first anyway; the explicit reset keeps that order if members are moved.
  ~UpdaterOperationsTest() override { services_.reset(); }

  // The promise is shared with the callback and so outlives this function. If the callback is
  // dropped without being called, the last owner goes and the future becomes ready with a broken
  // promise, which get() throws as std::future_error; the install tests rely on this.
  std::future<Result<OrderedJson>> start_call(const std::string& key, const Json& args) {
    auto answer = std::make_shared<std::promise<Result<OrderedJson>>>();
    router_.call(key, args, {"main", "main", true, ""},
                 [answer](Result<OrderedJson> result) { answer->set_value(result); });
    return answer->get_future();
  }

  // The answer, or nullopt when none came.
  std::optional<Result<OrderedJson>> call(const std::string& key, const Json& args) {
    auto future = start_call(key, args);
    // Suits operations that answer. One that drops its callback also makes the future ready, and
    // get() would then throw, so successful installs go through start_call.
    if (future.wait_for(10s) != std::future_status::ready) return std::nullopt;
    return future.get();
  }

  // Uses EXPECT, since ASSERT cannot be used in a function that returns a value. After a failure
  // the result is null, and a caller's at("rid") on it throws.
  OrderedJson checked() {
    auto answer = call("updater|check", Json::object());
    EXPECT_TRUE(answer && answer->ok()) << (answer ? answer->error() : "no answer");
    return answer && answer->ok() ? answer->value() : OrderedJson();
  }

  // Waits on ended_future_ without taking its value, so it can be asked again, up to five seconds
  // each time.
  bool ended() { return ended_future_.wait_for(5s) == std::future_status::ready; }

  testing::ScratchFolder scratch_;
  UpdatePublisher publisher_;
  UpdaterConfig config_;
  http::HttpClient client_;
  operations::ResourceTable resources_;
  RecordingChannels channels_;
  seams::FakeKnownFolders folders_;
  seams::FakeInstallerLaunch launcher_;
  std::promise<void> ended_;
  // Taken from ended_, which therefore has to be declared before it.
  std::future<void> ended_future_ = ended_.get_future();
  bridge::HostOperationRouter router_;
  std::unique_ptr<UpdaterServices> services_;
};

// Takes ordered JSON because it keeps members as they were inserted, while plain nlohmann::json
// would sort them and hide a wrong order.
std::vector<std::string> keys_of(const OrderedJson& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Shows the two sets of names side by side: the reply gives notes as body and pub_date as date,
// while rawJson keeps the manifest's own names, including `required`, which the reply itself does
// not carry.
TEST_F(UpdaterOperationsTest, CheckAnswersTheUpdateMetadata) {
  const OrderedJson metadata = checked();
  // The reply's members, and the manifest's inside it, in their order.
  EXPECT_EQ(keys_of(metadata),
            (std::vector<std::string>{"rid", "currentVersion", "version", "date", "body", "rawJson"}));
  EXPECT_EQ(keys_of(metadata.at("rawJson")),
            (std::vector<std::string>{"version", "notes", "pub_date", "required", "platforms"}));
  ASSERT_TRUE(metadata.is_object());
  EXPECT_TRUE(metadata.at("rid").is_number_unsigned());
  EXPECT_EQ(metadata.at("currentVersion"), "0.5.0-beta.5");
  EXPECT_EQ(metadata.at("version"), "0.6.0");
  EXPECT_EQ(metadata.at("date"), "2024-05-01T10:00:00Z");
  EXPECT_EQ(metadata.at("body"), "Faster start");
  EXPECT_EQ(metadata.at("rawJson").at("required"), true);
  EXPECT_EQ(metadata.at("rawJson").at("platforms").size(), 1u);
  // Every check that offers an update adds a record of its own.
  EXPECT_NE(checked().at("rid"), metadata.at("rid"));
}

// Ties the steps together by ids: rid from the check names the update, and the value answered by
// the download names the bytes kept for the install.
TEST_F(UpdaterOperationsTest, DownloadThenInstallHandsThePackageToItsInstaller) {
  const auto rid = checked().at("rid");
  auto downloaded = call("updater|download", {{"rid", rid}, {"onEvent", 5}});
  ASSERT_TRUE(downloaded && downloaded->ok()) << (downloaded ? downloaded->error() : "no answer");
  const auto messages = channels_.messages(5);
  // Started, at least one message in between, and Finished; the number of parts the bytes arrive
  // in is left open.
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages.front(), (Json{{"event", "Started"}, {"data", {{"contentLength", kDeb.size()}}}}));
  EXPECT_EQ(messages.back(), (Json{{"event", "Finished"}}));
  // Downloading alone must not start the installer.
  EXPECT_TRUE(launcher_.launches().empty());

  // The installation ends the host instead of answering.
  auto answer = start_call("updater|install", {{"updateRid", rid}, {"bytesRid", downloaded->value()}});
  // This wait has a limit and get() below has none, so a host that never ends fails here instead
  // of hanging.
  ASSERT_TRUE(ended());
  // The task ends without ever answering the page.
  EXPECT_THROW(answer.get(), std::future_error);
  const auto launches = launcher_.launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].program, "dpkg");
  ASSERT_EQ(launches[0].arguments.size(), 2u);
  // The package path is the second argument. The file is read after the end was signalled, so it
  // has to outlast the operation that wrote it.
  EXPECT_EQ(testing::read_whole_file(launches[0].arguments[1]), kDeb);
  // Two parents up, because the package lies in a folder of its own inside the scratch folder:
  // scratch/folder/file.
  EXPECT_EQ(std::filesystem::path(launches[0].arguments[1]).parent_path().parent_path(), scratch_.path());
}

// One call covers download and install, so the page never handles an id for the bytes; progress
// still goes to the channel it named.
TEST_F(UpdaterOperationsTest, DownloadAndInstallEndsTheHostOnceTheInstallerStarted) {
  const auto rid = checked().at("rid");
  auto answer = start_call("updater|download_and_install", {{"rid", rid}, {"onEvent", 9}});
  ASSERT_TRUE(ended());
  // The task ends without ever answering the page.
  EXPECT_THROW(answer.get(), std::future_error);
  ASSERT_EQ(launcher_.launches().size(), 1u);
  EXPECT_EQ(testing::read_whole_file(launcher_.launches()[0].arguments[1]), kDeb);
  EXPECT_EQ(channels_.messages(9).back(), (Json{{"event", "Finished"}}));
}

// Same setup, with a launcher that reports a failed start.
class FailingLaunchTest : public UpdaterOperationsTest {
 protected:
  FailingLaunchTest() : UpdaterOperationsTest(fail("Failed to execute child process \"dpkg\" (No such file or directory)")) {}
};

TEST_F(FailingLaunchTest, AnInstallerThatCannotStartIsAnErrorAndTheHostKeepsRunning) {
  const auto rid = checked().at("rid");
  auto answer = call("updater|download_and_install", {{"rid", rid}, {"onEvent", 1}});
  ASSERT_TRUE(answer);
  ASSERT_FALSE(answer->ok());
  EXPECT_EQ(answer->error(), "Failed to execute child process \"dpkg\" (No such file or directory)");
  // Waiting zero seconds just looks: the answer has already come, so an end requested before it
  // would show as ready.
  EXPECT_EQ(ended_future_.wait_for(0s), std::future_status::timeout);
  // The record stays usable for another try.
  EXPECT_TRUE(call("updater|download", {{"rid", rid}, {"onEvent", 2}}).value().ok());
}

// A real update record and a real bytes record are made first, so the cases can pass each where
// the other belongs. Both then give the same kind of error as 999, an id expected to name no
// record, which shows that the kind of record is checked along with the number.
TEST_F(UpdaterOperationsTest, RefusesBadArgumentsAndRecords) {
  const auto rid = checked().at("rid").get<std::uint32_t>();
  auto bytes = call("updater|download", {{"rid", rid}, {"onEvent", 1}});
  ASSERT_TRUE(bytes && bytes->ok());
  const auto bytes_rid = bytes->value().get<std::uint32_t>();
  struct Case {
    const char* key;
    Json args;
    std::string error;
  };
  // Argument shape and argument content fail differently: a wrong type names the argument and the
  // command, while a well-typed header or proxy is refused by its own rule. The value with a NUL
  // is built with an explicit length of 2, as a plain literal would end before the NUL. A proxy
  // that is a valid address is refused too, with another error than `/proxy`, which fails as an
  // address.
  const Case cases[] = {
      {"updater|check", {{"timeout", "10"}},
       "invalid args `timeout` for command `updater|check`: invalid type: string \"10\", expected u64"},
      {"updater|check", {{"timeout", -1}},
       "invalid args `timeout` for command `updater|check`: invalid type: integer `-1`, expected u64"},
      {"updater|check", {{"headers", Json::array({Json::array({"X Bad", "v"})})}}, "invalid HTTP header name"},
      {"updater|check", {{"headers", Json::array({Json::array({"X-Ok", "v\r\nX-Injected: 1"})})}}, "failed to parse header value"},
      {"updater|check", {{"headers", Json::array({Json::array({"X-Ok", std::string("v\0", 2)})})}}, "failed to parse header value"},
      {"updater|check", {{"headers", "X-Ok: v"}},
       "invalid args `headers` for command `updater|check`: invalid type: string \"X-Ok: v\", expected a sequence"},
      {"updater|check", {{"headers", Json::array({Json::array({"X-Ok"})})}},
       "invalid args `headers` for command `updater|check`: invalid type: sequence, expected a pair of texts"},
      {"updater|check", {{"proxy", "/proxy"}}, "relative URL without a base"},
      {"updater|check", {{"proxy", "http://proxy.example:3128"}},
       "a proxy for update requests is not supported by this host; set https_proxy instead"},
      {"updater|check", {{"allowDowngrades", "yes"}},
       "invalid args `allowDowngrades` for command `updater|check`: invalid type: string \"yes\", expected a boolean"},
      {"updater|download", {{"onEvent", 1}},
       "invalid args `rid` for command `updater|download`: missing required key rid"},
      {"updater|download", {{"rid", rid}},
       "invalid args `onEvent` for command `updater|download`: missing required key onEvent"},
      {"updater|download", {{"rid", 999}, {"onEvent", 1}}, "resource id 999 is invalid"},
      {"updater|download", {{"rid", bytes_rid}, {"onEvent", 1}}, "resource id " + std::to_string(bytes_rid) + " is invalid"},
      {"updater|download_and_install", {{"rid", 999}, {"onEvent", 1}}, "resource id 999 is invalid"},
      {"updater|install", {{"updateRid", rid}, {"bytesRid", rid}}, "resource id " + std::to_string(rid) + " is invalid"},
      {"updater|install", {{"updateRid", bytes_rid}, {"bytesRid", bytes_rid}},
       "resource id " + std::to_string(bytes_rid) + " is invalid"},
      {"updater|install", {{"bytesRid", bytes_rid}},
       "invalid args `updateRid` for command `updater|install`: missing required key updateRid"},
  };
  for (const auto& c : cases) {
    auto answer = call(c.key, c.args);
    ASSERT_TRUE(answer) << c.key << " " << c.args.dump();
    ASSERT_FALSE(answer->ok()) << c.key << " " << c.args.dump();
    EXPECT_EQ(answer->error(), c.error) << c.key << " " << c.args.dump();
  }
  // None of the refused calls, the install ones included, got as far as the launcher.
  EXPECT_TRUE(launcher_.launches().empty());
}

TEST_F(UpdaterOperationsTest, CheckArgumentsReachTheCheck) {
  struct Case {
    Json args;
    Json version;  // null: no update offered
  };
  // Replaces the fixture's manifest with 0.4.9, which is older than the installed 0.5.0-beta.5, so
  // allowDowngrades decides whether it is offered.
  publisher_.publish("updates/latest.json", Json{{"version", "0.4.9"}, {"url", publisher_.url("p")}, {"signature", "s"}}.dump());
  const Case cases[] = {
      {Json::object(), nullptr},
      {{{"allowDowngrades", true}}, "0.4.9"},
      {{{"allowDowngrades", true}, {"headers", Json::array({Json::array({"X-Channel", "beta"})})}, {"timeout", 5000}},
       "0.4.9"},
  };
  for (const auto& c : cases) {
    auto answer = call("updater|check", c.args);
    ASSERT_TRUE(answer && answer->ok()) << c.args.dump() << ": " << (answer ? answer->error() : "no answer");
    // A check with no offer answers null, and at() on null would throw, so null is handled before
    // the version is read.
    EXPECT_EQ(answer->value().is_null() ? OrderedJson(nullptr) : answer->value().at("version"), c.version) << c.args.dump();
  }
  // One request per case is expected, so index 2 is the third case, the one with a header of its
  // own. The name is looked up in lower case, and value() gives an empty text if it is absent,
  // which fails the comparison without throwing.
  const auto requests = publisher_.host().requests(3);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].at("headers").value("x-channel", ""), "beta");
}

}  // namespace
}  // namespace qmh::updater
