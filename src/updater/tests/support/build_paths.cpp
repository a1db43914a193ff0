// The only file compiled with the build folder's paths: the other support files then compile alike in every
// clone, so the compiler cache serves them.
#include "support/build_paths.h"

namespace qmh::updater::testing {

std::filesystem::path update_host_binary_path() { return QMH_UPDATE_HOST_BIN; }
std::filesystem::path standin_tls_path() { return QMH_STANDIN_TLS_DIR; }

}  // namespace qmh::updater::testing
