#pragma once
// Printing what the web view shows. Call on the main thread.
#include <string>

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

// Prints to one named printer with no choice by the user: the page at
// once, a frame through WebKit's dialog answered as soon as it has that
// printer selected. For the test host.
class QueuePagePrinter final : public PagePrinter {
 public:
  explicit QueuePagePrinter(std::string printer);
  ~QueuePagePrinter() override;
  QueuePagePrinter(const QueuePagePrinter&) = delete;
  QueuePagePrinter& operator=(const QueuePagePrinter&) = delete;

  void print_page(WebKitWebView* view) override;
  bool print_frame(WebKitPrintOperation* operation) override;
  const std::string& printer() const { return printer_; }

 private:
  std::string printer_;
  unsigned long show_hook_ = 0;
};

}  // namespace qmh::seams
