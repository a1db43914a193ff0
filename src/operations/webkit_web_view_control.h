#pragma once
// Zoom and print of the window's web view. Call on the main thread.
#include <webkit2/webkit2.h>

#include "operations/host_operation_services.h"
#include "seams/page_printer.h"

namespace qmh::operations {

class WebKitWebViewControl final : public WebViewControl {
 public:
  WebKitWebViewControl(WebKitWebView* view, seams::PagePrinter& printer) : view_(view), printer_(printer) {}
  void set_zoom(double factor) override;
  void print() override;

 private:
  WebKitWebView* view_;
  seams::PagePrinter& printer_;
};

}  // namespace qmh::operations
