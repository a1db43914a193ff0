#pragma once
// Text shown inside one line (a log line, an error text): a backslash, a
// control character and each of `also` spelled out with a backslash,
// everything else kept, so the text can neither break the line nor pass
// for another.
#include <string>
#include <string_view>

namespace qmh {

std::string escaped_text(std::string_view text, std::string_view also = {});

}  // namespace qmh
