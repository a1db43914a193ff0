/*
 * Answers from its public fields and records each print job by its image's file path, leaving the
 * bytes out.
 */
#include "seams/label_printer.h"

namespace qmh::seams {

Result<std::vector<std::string>> FakeLabelPrinter::printer_names() {
  ++name_queries;
  return names;
}

Result<std::vector<MediaSize>> FakeLabelPrinter::media_sizes(const std::string&) { return media; }

Result<Done, PrintJobError> FakeLabelPrinter::print_png(const std::string& printer, const MediaSize& media_size,
                                                        const LabelImage& image) {
  // Recorded before the answer is chosen, so a job scripted to fail is listed too.
  jobs.push_back({printer, media_size, image.file});
  if (job_results.empty()) return Done{};
  Result<Done, PrintJobError> result = std::move(job_results.front());
  job_results.pop_front();
  return result;
}

}  // namespace qmh::seams
