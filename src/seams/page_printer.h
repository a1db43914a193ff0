#pragma once
// Printing what the web view shows. Call on the main thread.

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitPrintOperation WebKitPrintOperation;

namespace qmh::seams {

class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  // The page's own print operation: the whole view.
  virtual void print_page(WebKitWebView* view) = 0;
  // A frame called window.print(); WebKit made `operation` for it. Only
  // WebKit's own dialog road prints that frame (its public print calls
  // print the main frame), so this prepares the operation and returns
  // whether it printed by itself; false lets WebKit show its dialog.
  virtual bool print_frame(WebKitPrintOperation* operation) = 0;
};

// The GTK print dialog over the view's top-level window.
class DialogPagePrinter final : public PagePrinter {
 public:
  void print_page(WebKitWebView* view) override;
  bool print_frame(WebKitPrintOperation* operation) override;
};

}  // namespace qmh::seams
