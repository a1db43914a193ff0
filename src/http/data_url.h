#pragma once
// "data:" addresses answered from the address itself, without the network.
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::http {

struct DataUrlBody {
  std::string mime_type;
  std::string bytes;
};

Result<DataUrlBody> decode_data_url(std::string_view address);

}  // namespace qmh::http
