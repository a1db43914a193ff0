#pragma once
// The headers of the update requests: the caller's pairs, checked so that
// nothing can break out of its header line, plus the updater's defaults.
#include <nlohmann/json.hpp>
#include <string_view>

#include "bridge/argument_decoding.h"
#include "core/result.h"
#include "http/exchange.h"

namespace qmh::updater {

// `headers` of an updater operation, none when absent: a list of [name, value] texts. Names
// must be HTTP tokens; values may hold no control character but tab.
Result<http::Headers> read_header_pairs(const bridge::PageArguments& arguments);

// "Accept" with `accept` unless the headers hold one, and the updater's
// "User-Agent" unless they hold one.
http::Headers with_update_defaults(http::Headers headers, std::string_view accept);

}  // namespace qmh::updater
