/*
 * Prints to one named printer without waiting for the user. A whole page goes straight to a WebKit
 * print operation; a frame goes through WebKit's dialog, which a hook on GTK's "show" signal
 * catches and answers with OK once the named printer is selected.
 */
#include <webkit2/webkit2.h>
#include <gtk/gtkunixprint.h>

#include <cstdio>

#include "seams/gobject_ptr.h"
#include "seams/page_printer.h"

namespace qmh::seams {
namespace {

// Key of the mark on a dialog already answered; the selection can change more than once.
constexpr char kAnswered[] = "qmh-answered";

void report_failure(WebKitPrintOperation*, GError* error, gpointer) {
  std::fprintf(stderr, "print failed: %s\n", error->message);
  std::fflush(stderr);
}

void set_printer(WebKitPrintOperation* operation, const std::string& printer) {
  GObjectPtr<GtkPrintSettings> settings(gtk_print_settings_new());
  gtk_print_settings_set_printer(settings.get(), printer.c_str());
  webkit_print_operation_set_print_settings(operation, settings.get());
  g_signal_connect(operation, "failed", G_CALLBACK(report_failure), nullptr);
}

gboolean answer_print(gpointer data) {
  gtk_dialog_response(GTK_DIALOG(data), GTK_RESPONSE_OK);
  return G_SOURCE_REMOVE;
}

// The dialog may fill its printer list after it is shown, so an empty or different selection is
// left for a later notification.
void answer_once_selected(GtkPrintUnixDialog* dialog, GParamSpec*, gpointer data) {
  const auto& printer = *static_cast<const std::string*>(data);
  GtkPrinter* selected = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (!selected || printer != gtk_printer_get_name(selected) || g_object_get_data(G_OBJECT(dialog), kAnswered)) return;
  g_object_set_data(G_OBJECT(dialog), kAnswered, GINT_TO_POINTER(1));
  // From the loop: an answer before gtk_dialog_run waits would be lost.
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, answer_print, g_object_ref(dialog), g_object_unref);
}

// Runs for every widget shown in the process, hence the type check. The direct call covers a
// printer selected already; returning TRUE keeps the hook installed.
gboolean on_widget_shown(GSignalInvocationHint*, guint, const GValue* params, gpointer data) {
  GObject* widget = static_cast<GObject*>(g_value_get_object(&params[0]));
  if (GTK_IS_PRINT_UNIX_DIALOG(widget)) {
    auto* dialog = GTK_PRINT_UNIX_DIALOG(widget);
    g_signal_connect(dialog, "notify::selected-printer", G_CALLBACK(answer_once_selected), data);
    answer_once_selected(dialog, nullptr, data);
  }
  return TRUE;
}

}  // namespace

QueuePagePrinter::QueuePagePrinter(std::string printer) : printer_(std::move(printer)) {}

QueuePagePrinter::~QueuePagePrinter() {
  // The hook holds a pointer to printer_, so it must go before that string does.
  if (show_hook_) g_signal_remove_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), show_hook_);
}

void QueuePagePrinter::print_page(WebKitWebView* view) {
  WebKitPrintOperation* operation = webkit_print_operation_new(view);
  set_printer(operation, printer_);
  // The operation lives until its job has finished.
  g_signal_connect(operation, "finished", G_CALLBACK(g_object_unref), nullptr);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  webkit_print_operation_print(operation);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

bool QueuePagePrinter::print_frame(WebKitPrintOperation* operation) {
  set_printer(operation, printer_);
  // Installed once GTK is up: WebKit's dialog is never handed to us, so
  // it is caught when it shows.
  if (!show_hook_) {
    show_hook_ = g_signal_add_emission_hook(g_signal_lookup("show", GTK_TYPE_WIDGET), 0, on_widget_shown, &printer_,
                                            nullptr);
  }
  // False lets WebKit show the dialog that the hook then answers.
  return false;
}

}  // namespace qmh::seams
