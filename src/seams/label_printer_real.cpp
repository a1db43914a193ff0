#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "seams/label_printer.h"

namespace qmh::seams {
namespace {

constexpr double kPointsPerHundredthInch = 72.0 / 100.0;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

struct DestInfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, DestInfoFree>;

struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

struct CairoFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Cairo = std::unique_ptr<cairo_t, CairoFree>;

class Options {
 public:
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
  Options() = default;
  ~Options() { cupsFreeOptions(count_, options_); }
  void add(const char* name, const std::string& value) { count_ = cupsAddOption(name, value.c_str(), count_, &options_); }
  int count() const { return count_; }
  cups_option_t* get() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

std::string last_cups_error() {
  const char* text = cupsLastErrorString();
  return text && *text ? text : ippErrorString(cupsLastError());
}

Result<Connection> connect_to_server(std::chrono::milliseconds timeout) {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(timeout.count()), nullptr);
  if (!http) return fail(std::string("cannot reach the print server ") + cupsServer() + ": " + std::strerror(errno));
  // Without a callback a request fails once the time-out passes.
  httpSetTimeout(http, std::chrono::duration<double>(timeout).count(), nullptr, nullptr);
  return Connection(http);
}

struct Printer {
  Connection http;
  Dest dest;
  DestInfo info;
};

// The printer is looked up in the list this connection returns: the
// library's own lookup by name opens a connection of its own without our
// time-outs.
Result<Printer> open_printer(const std::string& name, std::chrono::milliseconds timeout) {
  Result<Connection> http = connect_to_server(timeout);
  if (!http) return fail(http.error());
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http->get(), &dests);
  cups_dest_t* found = cupsGetDest(name.c_str(), nullptr, count, dests);
  cups_dest_t* copy = nullptr;
  if (found) cupsCopyDest(found, 0, &copy);
  cupsFreeDests(count, dests);
  if (!copy) return fail(found ? std::string("out of memory") : "no printer named " + name);
  Dest dest(copy);
  DestInfo info(cupsCopyDestInfo(http->get(), dest.get()));
  if (!info) return fail(last_cups_error());
  return Printer{std::move(*http), std::move(dest), std::move(info)};
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Cairo reports a readable file that is not a PNG as "out of memory"; the
// signature tells the real reason. A file that cannot be read is left to
// cairo's own report.
bool readable_but_not_png(const std::filesystem::path& file) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  char start[sizeof kSignature - 1] = {};
  in.read(start, sizeof start);
  return in.gcount() != sizeof start || !std::equal(std::begin(start), std::end(start), kSignature);
}

// One PDF page of the media's size with the label drawn over it.
Result<std::string> render_label_pdf(const std::filesystem::path& png, const MediaSize& media) {
  if (readable_but_not_png(png)) return fail(png.string() + " is not a PNG image");
  Surface image(cairo_image_surface_create_from_png(png.c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    return fail(png.string() + ": " + cairo_status_to_string(cairo_surface_status(image.get())));
  }
  const double width = media.width * kPointsPerHundredthInch;
  const double height = media.height * kPointsPerHundredthInch;
  std::string pdf;
  {
    Surface page(cairo_pdf_surface_create_for_stream(append_to_string, &pdf, width, height));
    Cairo cr(cairo_create(page.get()));
    draw_label_page(cr.get(), image.get(), width, height);
    cairo_show_page(cr.get());
    cr.reset();
    cairo_surface_finish(page.get());
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
      return fail(cairo_status_to_string(cairo_surface_status(page.get())));
    }
  }
  return pdf;
}

Result<Done, PrintJobError> job_failure(bool not_sent, std::string text) {
  return Failure{PrintJobError{not_sent, std::move(text)}};
}

}  // namespace

void draw_label_page(cairo_t* cr, cairo_surface_t* image, double page_width, double page_height) {
  const double image_width = cairo_image_surface_get_width(image);
  const double image_height = cairo_image_surface_get_height(image);
  cairo_save(cr);
  if (image_width > image_height && page_height > page_width) {
    cairo_translate(cr, page_width, 0);
    cairo_rotate(cr, M_PI / 2);
    cairo_scale(cr, page_height / image_width, page_width / image_height);
  } else {
    cairo_scale(cr, page_width / image_width, page_height / image_height);
  }
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

CupsLabelPrinter::CupsLabelPrinter(std::chrono::milliseconds timeout) : timeout_(timeout) {}

Result<std::vector<std::string>> CupsLabelPrinter::printer_names() {
  Result<Connection> http = connect_to_server(timeout_);
  if (!http) return fail(http.error());
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http->get(), &dests);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    if (!dests[i].instance) names.emplace_back(dests[i].name);
  }
  cupsFreeDests(count, dests);
  // No printers at all is an answer, not a failure.
  if (count == 0 && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST && cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
    return fail(last_cups_error());
  }
  return names;
}

Result<std::vector<MediaSize>> CupsLabelPrinter::media_sizes(const std::string& name) {
  Result<Printer> printer = open_printer(name, timeout_);
  if (!printer) return fail(printer.error());
  std::vector<MediaSize> sizes;
  const int count = cupsGetDestMediaCount(printer->http.get(), printer->dest.get(), printer->info.get(),
                                          CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < count; ++i) {
    cups_size_t size{};
    if (!cupsGetDestMediaByIndex(printer->http.get(), printer->dest.get(), printer->info.get(), i,
                                 CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
      continue;
    }
    // CUPS measures in hundredths of a millimetre.
    sizes.push_back({size.media, static_cast<int>(std::lround(size.width / 25.4)),
                     static_cast<int>(std::lround(size.length / 25.4))});
  }
  return sizes;
}

Result<Done, PrintJobError> CupsLabelPrinter::print_png(const std::string& name, const MediaSize& media,
                                                        const std::filesystem::path& png) {
  Result<std::string> pdf = render_label_pdf(png, media);
  if (!pdf) return job_failure(false, pdf.error());
  Result<Printer> printer = open_printer(name, timeout_);
  if (!printer) return job_failure(true, printer.error());

  Options options;
  options.add(CUPS_MEDIA, media.name);
  const std::string title = png.filename().string();
  int job_id = 0;
  if (cupsCreateDestJob(printer->http.get(), printer->dest.get(), printer->info.get(), &job_id, title.c_str(),
                        options.count(), options.get()) != IPP_STATUS_OK) {
    return job_failure(true, last_cups_error());
  }
  if (cupsStartDestDocument(printer->http.get(), printer->dest.get(), printer->info.get(), job_id, title.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(printer->http.get(), pdf->data(), pdf->size()) != HTTP_STATUS_CONTINUE) {
    std::string error = last_cups_error();
    cupsFinishDestDocument(printer->http.get(), printer->dest.get(), printer->info.get());
    cupsCancelDestJob(printer->http.get(), printer->dest.get(), job_id);
    return job_failure(false, error);
  }
  if (cupsFinishDestDocument(printer->http.get(), printer->dest.get(), printer->info.get()) != IPP_STATUS_OK) {
    return job_failure(false, last_cups_error());
  }
  return Done{};
}

}  // namespace qmh::seams
