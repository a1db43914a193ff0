#pragma once
// The bound on every attribute value a client sets (e-mail, name): a longer
// one would make ID tokens no route accepts.
#include <cstddef>
#include <optional>
#include <string_view>

#include "idp/idp_error.h"

namespace qmh::service {

inline constexpr std::size_t kMaxAttributeCharacters = 2048;

// The InvalidParameterException for a value over the bound.
std::optional<IdpError> attribute_length_problem(std::string_view name, std::string_view value);

}  // namespace qmh::service
