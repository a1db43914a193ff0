/*
 * Lists CUPS printers and their paper sizes, and prints a label by drawing its PNG on a one-page
 * PDF that is sent as a single job. Each call that reaches the server opens its own connection and
 * closes it on return, so no server state is kept between calls. A time-out bounds the connecting
 * and each wait, while a watcher thread bounds the exchange as a whole by shutting the socket. Two
 * orders matter: the watcher must stop before its connection closes, and the PDF surface must be
 * finished before its bytes are used.
 */
#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>
#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "seams/label_printer.h"

namespace qmh::seams {
namespace {

// A point is 1/72 inch, so a width of 400 hundredths (4 inches) becomes 288 points.
constexpr double kPointsPerHundredthInch = 72.0 / 100.0;

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

struct DestFree {
  // Frees one destination together with its array, which fits the one-element array cupsCopyDest
  // allocates in open_printer.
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

// Owns a CUPS option array. Copying is deleted because two owners would free the same array.
class Options {
 public:
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;
  Options() = default;
  ~Options() { cupsFreeOptions(count_, options_); }
  // cupsAddOption may move the array and returns the new count, so both fields change together and
  // a pointer from get() holds only until the next add.
  void add(const char* name, const std::string& value) { count_ = cupsAddOption(name, value.c_str(), count_, &options_); }
  int count() const { return count_; }
  cups_option_t* get() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// Falls back to the text of the status code when libcups has no message. Call it before any other
// CUPS request, which would replace the stored error.
std::string last_cups_error() {
  const char* text = cupsLastErrorString();
  return text && *text ? text : ippErrorString(cupsLastError());
}

// Between two connections of libcups the socket's number may belong to
// another of the process's files for a moment.
bool is_print_server_socket(http_t* http) {
  // Compares the socket's actual peer with the address and port libcups holds for the server. A
  // closed descriptor or a plain file fails getpeername and gives false, so it is left alone.
  const int fd = httpGetFd(http);
  http_addr_t peer{};
  socklen_t length = sizeof peer;
  if (fd < 0 || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
  http_addr_t* server = httpGetAddress(http);
  return server && httpAddrEqual(&peer, server) && httpAddrPort(&peer) == httpAddrPort(server);
}

// Ends a connection's exchange once its call's time is up, however the
// server answers: one that sends a byte now and then never trips the wait
// for the next bytes, and a blocked read returns once the socket is shut.
// libcups connects again after an error, so each new socket is shut too.
class CallDeadline {
 public:
  CallDeadline(http_t* http, std::chrono::milliseconds limit)
      : watcher_([this, http, limit] {
          // Sleeps until the destructor sets finished_ or the limit passes. With a limit of 90
          // seconds, the first shutdown comes at 90 seconds and is repeated about every 20 ms
          // until the call ends.
          std::unique_lock lock(mutex_);
          if (finished_changed_.wait_for(lock, limit, [this] { return finished_; })) return;
          do {
            if (is_print_server_socket(http)) ::shutdown(httpGetFd(http), SHUT_RDWR);
          } while (!finished_changed_.wait_for(lock, std::chrono::milliseconds(20), [this] { return finished_; }));
        }) {}
  CallDeadline(const CallDeadline&) = delete;
  CallDeadline& operator=(const CallDeadline&) = delete;
  // Before the connection closes, so the socket shut is still its own.
  ~CallDeadline() {
    {
      // Set under the mutex, so the watcher cannot miss the change between testing finished_ and
      // going to sleep.
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    finished_changed_.notify_one();
    // After the join the thread no longer uses the connection or these members, so both can be
    // destroyed.
    watcher_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_changed_;
  bool finished_ = false;
  // Declared last: the thread starts during construction and uses the mutex, the condition
  // variable and the flag at once, so they must exist before it.
  std::thread watcher_;
};

// Where libcups looks for the server: a host and port, or a local socket.
std::string print_server_address() {
  const std::string server = cupsServer();
  // A local socket's path stands alone; a host gets its port, as in "host:631".
  return server.starts_with("/") ? server : server + ":" + std::to_string(ippPort());
}

// Connects in blocking mode within the time-out. httpConnect2 takes milliseconds but
// httpSetTimeout takes seconds, so 30000 ms is passed on as 30.0.
Result<Connection> connect_to_server(std::chrono::milliseconds timeout) {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(timeout.count()), nullptr);
  if (!http) return fail("the print server " + print_server_address() + " does not answer");
  // Without a callback a request fails once the time-out passes.
  httpSetTimeout(http, std::chrono::duration<double>(timeout).count(), nullptr, nullptr);
  return Connection(http);
}

// An opened printer with all that a request to it needs. Members are destroyed in reverse order,
// so the order here is a rule: deadline must stay below http, so that the watcher is joined while
// the connection is still open.
struct Printer {
  Connection http;
  std::unique_ptr<CallDeadline> deadline;
  Dest dest;
  DestInfo info;
};

// The printer is looked up in the list this connection returns: the
// library's own lookup by name opens a connection of its own without our
// time-outs.
Result<Printer> open_printer(const std::string& name, std::chrono::milliseconds timeout,
                             std::chrono::milliseconds call_limit) {
  Result<Connection> http = connect_to_server(timeout);
  if (!http) return fail(http.error());
  // On the heap because the watcher thread holds this object's address, which must stay the same
  // when the Printer is moved out. The limit starts here, after connecting, so the connect time is
  // not counted in it.
  auto deadline = std::make_unique<CallDeadline>(http->get(), call_limit);
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(http->get(), &dests);
  cups_dest_t* found = cupsGetDest(name.c_str(), nullptr, count, dests);
  // The match points into the list, so it is copied before the list is freed; copy stays null when
  // the name is unknown.
  cups_dest_t* copy = nullptr;
  if (found) cupsCopyDest(found, 0, &copy);
  cupsFreeDests(count, dests);
  if (!copy) return fail(found ? std::string("out of memory") : "no printer named " + name);
  Dest dest(copy);
  DestInfo info(cupsCopyDestInfo(http->get(), dest.get()));
  if (!info) return fail(last_cups_error());
  return Printer{std::move(*http), std::move(deadline), std::move(dest), std::move(info)};
}

// Cairo's write callback: the closure is the std::string that collects the PDF, and each call adds
// the next piece.
cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Cairo reports bytes that are not a PNG as "out of memory"; the
// signature tells the real reason.
bool is_png(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  return bytes.starts_with(kSignature);
}

// The part of the PNG not yet read. It only views the label's bytes, which must outlive the
// reading.
struct PngReader {
  std::string_view rest;
};

// Cairo wants exactly the length it asks for, so a truncated file is a read error and not a short
// read.
cairo_status_t read_png_bytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->rest.data(), length);
  reader->rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// One PDF page of the media's size with the label drawn over it.
Result<std::string> render_label_pdf(const LabelImage& label, const MediaSize& media) {
  if (!is_png(label.png)) return fail(label.file.string() + " is not a PNG image");
  PngReader reader{label.png};
  // Cairo returns an error surface and not null on failure, so the status is what has to be
  // checked.
  Surface image(cairo_image_surface_create_from_png_stream(read_png_bytes, &reader));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    return fail(label.file.string() + ": " + cairo_status_to_string(cairo_surface_status(image.get())));
  }
  const double width = media.width * kPointsPerHundredthInch;
  const double height = media.height * kPointsPerHundredthInch;
  // Declared outside the block below because the surface writes into it until it is finished.
  std::string pdf;
  {
    Surface page(cairo_pdf_surface_create_for_stream(append_to_string, &pdf, width, height));
    Cairo cr(cairo_create(page.get()));
    draw_label_page(cr.get(), image.get(), width, height);
    cairo_show_page(cr.get());
    // The drawing context is released first; finishing the surface then writes the rest of the
    // PDF, and only after that does its status cover the writes too.
    cr.reset();
    cairo_surface_finish(page.get());
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
      return fail(cairo_status_to_string(cairo_surface_status(page.get())));
    }
  }
  return pdf;
}

// Callers pass true for not_sent when the printer cannot be opened or the job cannot be created; a
// bad image, or a failure once the job exists, gets false.
Result<Done, PrintJobError> job_failure(bool not_sent, std::string text) {
  return Failure{PrintJobError{not_sent, std::move(text)}};
}

}  // namespace

void draw_label_page(cairo_t* cr, cairo_surface_t* image, double page_width, double page_height) {
  const double image_width = cairo_image_surface_get_width(image);
  const double image_height = cairo_image_surface_get_height(image);
  cairo_save(cr);
  // Example: a 600 x 400 image on a 288 x 432 point page is turned. Both scales are 0.72, so the
  // image's top-right corner (600, 0) lands on (288, 432), the page's bottom right, and its
  // bottom-left corner (0, 400) on (0, 0). A square image or page is not turned.
  if (image_width > image_height && page_height > page_width) {
    cairo_translate(cr, page_width, 0);
    cairo_rotate(cr, M_PI / 2);
    cairo_scale(cr, page_height / image_width, page_width / image_height);
  } else {
    cairo_scale(cr, page_width / image_width, page_height / image_height);
  }
  cairo_set_source_surface(cr, image, 0, 0);
  // The filter belongs to the source pattern that the line above has just set, so it must come
  // after it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

CupsLabelPrinter::CupsLabelPrinter(std::chrono::milliseconds timeout, std::chrono::milliseconds call_limit)
    : timeout_(timeout), call_limit_(call_limit) {}

Result<std::vector<std::string>> CupsLabelPrinter::printer_names() {
  Result<Connection> http = connect_to_server(timeout_);
  if (!http) return fail(http.error());
  const CallDeadline deadline(http->get(), call_limit_);
  cups_dest_t* dests = nullptr;
  // A count of 0 may mean an empty list or a failed query; the last error, checked below, tells
  // them apart.
  const int count = cupsGetDests2(http->get(), &dests);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    // An instance is a saved set of options for a printer under the same name, so listing it would
    // repeat the printer.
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
  Result<Printer> printer = open_printer(name, timeout_, call_limit_);
  if (!printer) return fail(printer.error());
  std::vector<MediaSize> sizes;
  const int count = cupsGetDestMediaCount(printer->http.get(), printer->dest.get(), printer->info.get(),
                                          CUPS_MEDIA_FLAGS_DEFAULT);
  for (int i = 0; i < count; ++i) {
    cups_size_t size{};
    if (!cupsGetDestMediaByIndex(printer->http.get(), printer->dest.get(), printer->info.get(), i,
                                 CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
      // A size that cannot be read is left out and the others are still returned.
      continue;
    }
    // CUPS measures in hundredths of a millimetre.
    sizes.push_back({size.media, static_cast<int>(std::lround(size.width / 25.4)),
                     static_cast<int>(std::lround(size.length / 25.4))});
  }
  // One hundredth of an inch is 25.4 hundredths of a millimetre: 10160 gives 400, and 21000 gives
  // 826.77, rounded to 827.
  return sizes;
}

Result<Done, PrintJobError> CupsLabelPrinter::print_png(const std::string& name, const MediaSize& media,
                                                        const LabelImage& label) {
  // Drawn before connecting, so an unreadable image needs no server exchange and drawing does not
  // use up the call's time limit.
  Result<std::string> pdf = render_label_pdf(label, media);
  if (!pdf) return job_failure(false, pdf.error());
  Result<Printer> printer = open_printer(name, timeout_, call_limit_);
  if (!printer) return job_failure(true, printer.error());

  Options options;
  // The paper is chosen by its CUPS name, while width and height only set the PDF page, so all
  // three must describe the same paper.
  options.add(CUPS_MEDIA, media.name);
  const std::string title = label.file.filename().string();
  int job_id = 0;
  if (cupsCreateDestJob(printer->http.get(), printer->dest.get(), printer->info.get(), &job_id, title.c_str(),
                        options.count(), options.get()) != IPP_STATUS_OK) {
    return job_failure(true, last_cups_error());
  }
  // HTTP_STATUS_CONTINUE means the server is ready for more data. The final 1 marks this as the
  // job's last document.
  if (cupsStartDestDocument(printer->http.get(), printer->dest.get(), printer->info.get(), job_id, title.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(printer->http.get(), pdf->data(), pdf->size()) != HTTP_STATUS_CONTINUE) {
    // Saved first, because finishing and cancelling are requests that replace the last error. The
    // cancel asks the server to drop the job already created.
    std::string error = last_cups_error();
    cupsFinishDestDocument(printer->http.get(), printer->dest.get(), printer->info.get());
    cupsCancelDestJob(printer->http.get(), printer->dest.get(), job_id);
    return job_failure(false, error);
  }
  // The server's verdict on the document arrives only here, so written data alone does not count
  // as success.
  if (cupsFinishDestDocument(printer->http.get(), printer->dest.get(), printer->info.get()) != IPP_STATUS_OK) {
    return job_failure(false, last_cups_error());
  }
  return Done{};
}

}  // namespace qmh::seams
