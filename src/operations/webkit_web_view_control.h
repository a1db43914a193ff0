#pragma once
// Zoom and print of the window's web view. Call on the main thread.
#include <webkit2/webkit2.h>

#include "operations/host_operation_services.h"

namespace qmh::operations {

class WebKitWebViewControl final : public WebViewControl {
 public:
  explicit WebKitWebViewControl(WebKitWebView* view) : view_(view) {}
  void set_zoom(double factor) override;
  void print() override;

 private:
  WebKitWebView* view_;
};

}  // namespace qmh::operations
