// The only file compiled with the checkout's path, so the font routes compile alike in every clone and the
// compiler cache serves them.
#include "rest/commerce/font_packages_default.h"

namespace qmh::service {

const char* font_packages_default() { return QMH_FONT_PACKAGES_DEFAULT; }

}  // namespace qmh::service
