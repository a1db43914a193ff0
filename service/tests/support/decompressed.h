#pragma once
// Decoders for the compressed answers tests read raw; nothing when the bytes do not decode.
#include <optional>
#include <string>

namespace qmh::service::testing {

std::optional<std::string> gunzipped(const std::string& bytes);
std::optional<std::string> unbrotlied(const std::string& bytes);

}  // namespace qmh::service::testing
