/*
 * Shows the native GTK save dialog and passes the chosen path to a callback. choose() sets the
 * dialog up and returns without waiting; the response signal later runs on_response, which reads
 * the file name and answers. What must last between the two sits in a heap-allocated Pending.
 */
#include <filesystem>
#include <memory>

#include "operations/gtk_save_dialog.h"

namespace qmh::operations {
namespace {

struct Pending {
  GtkFileChooserNative* dialog;
  seams::SaveDialog::Answer answer;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Takes back what choose() released with new, so it is freed on return. The handler must
  // therefore run just once for each Pending.
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  std::optional<std::string> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    // The name is a fresh copy that g_free must release. It is null when the choice has no local
    // path, and the answer is then empty, as for a cancel.
    if (gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = file;
      g_free(file);
    }
  }
  // Drops the reference that choose() got from the constructor, before the answer runs further
  // code.
  g_object_unref(pending->dialog);
  pending->answer(std::move(chosen));
}

// GTK 3's patterns are case-sensitive: "*.[pP][dD][fF]" takes both cases.
std::string any_case_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (char c : extension) {
    const auto lower = static_cast<char>(g_ascii_tolower(c));
    const auto upper = static_cast<char>(g_ascii_toupper(c));
    // Characters without case stay as they are: "mp3" becomes "*.[mM][pP]3".
    if (lower == upper) pattern += c;
    else pattern += std::string("[") + lower + upper + "]";
  }
  return pattern;
}

}  // namespace

void GtkSaveDialog::choose(const seams::SaveDialogOptions& options, Answer answer) {
  const char* title = options.title.empty() ? "Save File" : options.title.c_str();
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(title, parent_, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  // "/home/a/report.pdf" sets both folder and name, "report.pdf" just the name, and "/home/a/"
  // just the folder. A relative folder is ignored.
  const std::filesystem::path suggested(options.default_path);
  if (suggested.is_absolute() && suggested.has_parent_path()) {
    gtk_file_chooser_set_current_folder(chooser, suggested.parent_path().c_str());
  }
  if (suggested.has_filename()) gtk_file_chooser_set_current_name(chooser, suggested.filename().c_str());
  for (const auto& filter : options.filters) {
    GtkFileFilter* file_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(file_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      gtk_file_filter_add_pattern(file_filter, any_case_pattern(extension).c_str());
    }
    // The chooser takes over the new filter's floating reference, so no unref is needed.
    gtk_file_chooser_add_filter(chooser, file_filter);
  }
  auto* pending = new Pending{dialog, std::move(answer)};
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace qmh::operations
