#include <gtest/gtest.h>

#include "operation_test_support.h"
#include "operations/app_operations.h"
#include "operations/event_operations.h"
#include "operations/window_operations.h"

namespace qmh::operations {
namespace {

using testing::call;

struct RecordingWebView final : WebViewControl {
  void set_zoom(double factor) override { zooms.push_back(factor); }
  void print() override { ++prints; }
  std::vector<double> zooms;
  int prints = 0;
};

struct RecordingLifecycle final : Lifecycle {
  void restart() override { ++restarts; }
  int restarts = 0;
};

struct RecordingSink final : EventSink {
  void deliver(const std::string& event, const nlohmann::json& payload,
               const std::vector<std::uint32_t>& ids) override {
    // Kept as one JSON object per delivery, with the ids in the order the operation passed them.
    delivered.push_back({{"event", event}, {"payload", payload}, {"ids", ids}});
  }
  std::vector<nlohmann::json> delivered;
};

TEST(WindowOperations, ZoomTakesOnlyAUsableFactor) {
  RecordingWebView view;
  RecordingLifecycle lifecycle;
  ResourceTable resources;
  bridge::HostOperationRouter router;
  register_window_operations(router, view, lifecycle, resources);
  struct Case {
    nlohmann::json value;
    bool accepted;
  };
  // 1e9 is a valid number but out of range, while "1.5" and null fail because they are not
  // numbers. Whole numbers such as 1 are accepted too.
  const Case cases[] = {{1.25, true}, {1, true}, {0.5, true}, {0, false}, {-1, false},
                        {1e9, false}, {"1.5", false}, {nullptr, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(call(router, "webview|set_webview_zoom", {{"value", c.value}}).ok(), c.accepted) << c.value.dump();
  }
  // Exactly the three accepted factors, in call order; a refused one must not reach the view.
  EXPECT_EQ(view.zooms, (std::vector<double>{1.25, 1, 0.5}));
  EXPECT_TRUE(call(router, "webview|print", nlohmann::json::object()).ok());
  EXPECT_EQ(view.prints, 1);
  EXPECT_TRUE(call(router, "process|restart", nlohmann::json::object()).ok());
  EXPECT_EQ(lifecycle.restarts, 1);
  // Nothing was put in the table, so any id is unknown to it.
  EXPECT_EQ(call(router, "resources|close", {{"rid", 4}}).error(), "resource id 4 is invalid");
}

TEST(AppOperations, AnswerTheIdentity) {
  bridge::HostOperationRouter router;
  // The absent bundle type must come back as JSON null, not as an error.
  register_app_operations(router, AppIdentity{"QMH", "com.quillmarsh.app", "0.5.0-beta.5", "2.50.6", std::nullopt});
  EXPECT_EQ(*call(router, "app|version", nullptr), "0.5.0-beta.5");
  EXPECT_EQ(*call(router, "app|name", nullptr), "QMH");
  EXPECT_EQ(*call(router, "app|identifier", nullptr), "com.quillmarsh.app");
  EXPECT_TRUE(call(router, "app|bundle_type", nullptr)->is_null());
}

TEST(EventOperations, EmitReachesTheListenersOfItsName) {
  RecordingSink sink;
  bridge::HostOperationRouter router;
  register_event_operations(router, sink);
  // A listener without a target hears every emit of its event, whatever target is named; one with
  // a target hears untargeted emits and those for its own target.
  auto any = *call(router, "event|listen", {{"event", "qmh:theme"}});
  auto main_only = *call(router, "event|listen", {{"event", "qmh:theme"}, {"target", "main"}});
  auto other = *call(router, "event|listen", {{"event", "qmh:language"}});
  ASSERT_TRUE(call(router, "event|emit", {{"event", "qmh:theme"}, {"payload", "dark"}}).ok());
  ASSERT_TRUE(call(router, "event|emit_to", {{"target", "other"}, {"event", "qmh:theme"}}).ok());
  ASSERT_TRUE(call(router, "event|unlisten", {{"event", "qmh:theme"}, {"eventId", any}}).ok());
  ASSERT_TRUE(call(router, "event|emit", {{"event", "qmh:theme"}}).ok());
  ASSERT_TRUE(call(router, "event|emit", {{"event", "nobody"}}).ok());
  // Five emits were answered, but "nobody" has no listener and so causes no delivery. The first
  // reaches both theme listeners, the one to "other" only the untargeted one, and the one after
  // unlisten only main's.
  ASSERT_EQ(sink.delivered.size(), 3u);
  EXPECT_EQ(sink.delivered[0]["ids"], nlohmann::json({any, main_only}));
  EXPECT_EQ(sink.delivered[0]["payload"], "dark");
  EXPECT_EQ(sink.delivered[1]["ids"], nlohmann::json({any}));
  EXPECT_EQ(sink.delivered[2]["ids"], nlohmann::json({main_only}));
  (void)other;
  // Refused names are empty or hold a space, quotes and brackets, or bytes outside ASCII, for
  // emitting and listening alike.
  for (const char* bad : {"", "a b", "x\");alert(1);//", "caf\xc3\xa9"}) {
    EXPECT_FALSE(call(router, "event|emit", {{"event", bad}}).ok()) << bad;
    EXPECT_FALSE(call(router, "event|listen", {{"event", bad}}).ok()) << bad;
  }
}

}  // namespace
}  // namespace qmh::operations
