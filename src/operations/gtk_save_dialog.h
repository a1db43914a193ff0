#pragma once
// The save dialog as the desktop shows it (GtkFileChooserNative), modal
// over the main window. Call on the main thread; it answers there.
#include <gtk/gtk.h>

#include "seams/save_dialog.h"

namespace qmh::operations {

class GtkSaveDialog final : public seams::SaveDialog {
 public:
  explicit GtkSaveDialog(GtkWindow* parent) : parent_(parent) {}
  void choose(const seams::SaveDialogOptions& options, Answer answer) override;

 private:
  GtkWindow* parent_;
};

}  // namespace qmh::operations
