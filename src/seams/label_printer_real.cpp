#include "seams/label_printer.h"

namespace qmh::seams {

Result<std::vector<std::string>> CupsLabelPrinter::printer_names() { return fail("not built yet"); }

Result<std::vector<MediaSize>> CupsLabelPrinter::media_sizes(const std::string&) { return fail("not built yet"); }

Result<Done, PrintJobError> CupsLabelPrinter::print_png(const std::string&, const MediaSize&,
                                                        const std::filesystem::path&) {
  return Failure{PrintJobError{true, "not built yet"}};
}

}  // namespace qmh::seams
