/*
 * Checks the verdict on top-frame navigation over a table of addresses: the app's own origin is
 * allowed, web, mail and phone links go to the opener, and the other rows are refused.
 */
#include "app/navigation_policy.h"

#include <gtest/gtest.h>

namespace qmh::app {
namespace {

TEST(NavigationPolicy, TopFrameStaysOnTheAppOrigin) {
  constexpr std::string_view origin = "qmh://app.localhost";
  struct Case {
    const char* uri;
    NavigationVerdict verdict;
  };
  const Case cases[] = {
      {"qmh://app.localhost/", NavigationVerdict::kAllow},
      {"qmh://app.localhost/suite/inventory?x=1#y", NavigationVerdict::kAllow},
      {"qmh://app.localhost", NavigationVerdict::kAllow},
      {"about:blank", NavigationVerdict::kRefuse},
      {"about:srcdoc", NavigationVerdict::kRefuse},
      {"blob:qmh://app.localhost/5f0c1b9e-0000-4000-8000-000000000000", NavigationVerdict::kRefuse},
      {"qmh://app.localhost.evil.com/", NavigationVerdict::kRefuse},
      {"qmh://app.localhostx/", NavigationVerdict::kRefuse},
      {"https://example.com/", NavigationVerdict::kHandToOpener},
      {"http://example.com/", NavigationVerdict::kHandToOpener},
      {"mailto:a@b.c", NavigationVerdict::kHandToOpener},
      {"tel:+15551234", NavigationVerdict::kHandToOpener},
      {"file:///etc/passwd", NavigationVerdict::kRefuse},
      {"qmh-asset://asset.localhost/%2Ftmp%2Fx", NavigationVerdict::kRefuse},
      {"javascript:alert(1)", NavigationVerdict::kRefuse},
      {"data:text/html,hi", NavigationVerdict::kRefuse},
      {"ftp://example.com/", NavigationVerdict::kRefuse},
  };
  for (const auto& c : cases) {
    // The address is streamed so that a failing row names itself.
    EXPECT_EQ(decide_top_frame_navigation(c.uri, origin), c.verdict) << c.uri;
  }
}

}  // namespace
}  // namespace qmh::app
