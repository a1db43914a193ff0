#pragma once
#include <string>

namespace qmh::assets {

// 30 random bytes from the system's source, each written in lower-case
// hexadecimal without a leading zero: new for every multipart answer.
std::string range_boundary();

}  // namespace qmh::assets
