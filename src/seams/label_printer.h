#pragma once
// The label printer: the installed printers, the paper sizes a printer
// lists, and one print job per label image.
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qmh::seams {

// Sizes in hundredths of an inch, as the label page is specified.
struct MediaSize {
  std::string name;
  int width = 0;
  int height = 0;
  bool operator==(const MediaSize&) const = default;
};

// A label image as read from its file: the file names the job and the
// texts, the bytes are what is printed.
struct LabelImage {
  std::filesystem::path file;
  std::string png;
};

struct PrintJobError {
  // The job could not be handed to the printing system at all.
  bool not_sent = false;
  std::string text;
};

class LabelPrinter {
 public:
  virtual ~LabelPrinter() = default;
  // Every installed printer's name, in the system's order; an error text
  // when the printing system cannot be asked.
  virtual Result<std::vector<std::string>> printer_names() = 0;
  virtual Result<std::vector<MediaSize>> media_sizes(const std::string& printer) = 0;
  // Prints the PNG image stretched over one page of `media`, as one job.
  virtual Result<Done, PrintJobError> print_png(const std::string& printer, const MediaSize& media,
                                                const LabelImage& image) = 0;
};

// Draws the image stretched over the whole page (sizes in points), turned
// a quarter turn clockwise about the page's top-right corner when the
// image is landscape and the page portrait, so image point (x, y) lands
// on page point (width - y, x). Pixels are not smoothed.
void draw_label_page(cairo_t* cr, cairo_surface_t* image, double page_width, double page_height);

// CUPS through libcups, the page drawn with cairo. The server is the one
// libcups is pointed at (CUPS_SERVER, client.conf or the local socket).
// Every connection has time-outs, so a hung server cannot hold the window,
// and every call (a print job, a printer query) ends within its limit, so
// a server that answers too slowly cannot hold the printing for good.
class CupsLabelPrinter : public LabelPrinter {
 public:
  // `timeout` bounds connecting and each wait for the server's next bytes;
  // `call_limit` a call's whole exchange.
  explicit CupsLabelPrinter(std::chrono::milliseconds timeout = std::chrono::seconds(30),
                            std::chrono::milliseconds call_limit = std::chrono::seconds(90));
  Result<std::vector<std::string>> printer_names() override;
  Result<std::vector<MediaSize>> media_sizes(const std::string& printer) override;
  Result<Done, PrintJobError> print_png(const std::string& printer, const MediaSize& media,
                                        const LabelImage& image) override;

 private:
  std::chrono::milliseconds timeout_;
  std::chrono::milliseconds call_limit_;
};

// Scripted answers; records every job.
class FakeLabelPrinter : public LabelPrinter {
 public:
  struct Job {
    std::string printer;
    MediaSize media;
    std::filesystem::path png;
  };
  Result<std::vector<std::string>> names = std::vector<std::string>{};
  Result<std::vector<MediaSize>> media = std::vector<MediaSize>{};
  // One answer per job, in order; a job beyond them succeeds.
  std::deque<Result<Done, PrintJobError>> job_results;
  std::vector<Job> jobs;
  int name_queries = 0;

  Result<std::vector<std::string>> printer_names() override;
  Result<std::vector<MediaSize>> media_sizes(const std::string& printer) override;
  Result<Done, PrintJobError> print_png(const std::string& printer, const MediaSize& media,
                                        const LabelImage& image) override;
};

}  // namespace qmh::seams
