/*
 * Draws a title, a rule and rows of label and value on one cairo PDF page and returns the
 * document's bytes. Cairo passes the bytes to a callback that appends them to a string in memory,
 * and owning pointers release the context before the surface.
 */
#include "rest/invoices/payment_receipt_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace qmh::service {
namespace {

// Cairo measures PDF pages in points, 72 to the inch, so the page is 8.5 by 11 inches and the
// margin 0.75 inch.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kMargin = 54;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

cairo_status_t append_to(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void text_at(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

std::string payment_receipt_pdf(const std::string& title, const std::vector<ReceiptLine>& lines) {
  // Declared outside the block because destroying the surface still calls append_to(), which needs
  // the string alive.
  std::string pdf;
  {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(append_to, &pdf, kPageWidth, kPageHeight));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr.get(), 22);
    text_at(cr.get(), kMargin, kMargin + 22, title);
    cairo_set_line_width(cr.get(), 0.5);
    cairo_move_to(cr.get(), kMargin, kMargin + 36);
    cairo_line_to(cr.get(), kPageWidth - kMargin, kMargin + 36);
    cairo_stroke(cr.get());
    // Text sits on its baseline and y grows downwards, so the rows land at 118, 138, 158 and so
    // on.
    double y = kMargin + 64;
    for (const auto& line : lines) {
      cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr.get(), 11);
      text_at(cr.get(), kMargin, y, line.label);
      cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      text_at(cr.get(), kMargin + 160, y, line.value);
      y += 20;
    }
    cairo_show_page(cr.get());
  }
  // The surface writes its last bytes when it is destroyed, above.
  return pdf;
}

}  // namespace qmh::service
