// The only file compiled with the build folder's path, so the TLS server's own file hits the compiler cache in
// any clone.
#include "tls_test_paths.h"

namespace qmh::testing {

std::string tls_test_dir() { return QMH_HTTP_TEST_TLS_DIR; }

}  // namespace qmh::testing
