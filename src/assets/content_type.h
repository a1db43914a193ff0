#pragma once
// The Content-Type of a served file: its leading bytes first, then its
// extension. Deliberately not libmagic: that types JSON and ES modules
// as text kinds of its own, and the page needs the extension table there.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::assets {

// The type a file-type signature at the start of `content` names, or
// nullopt. Text that shows no structure of its own names nothing.
std::optional<std::string_view> sniff_content_type(std::string_view content);

// By the text after the last "." of the whole path, compared exactly.
std::string_view mime_from_extension(std::string_view path);

// Paths ending in ".svg" by extension alone; otherwise a sniffed type
// other than "text/plain", else the extension.
std::string mime_type_for(std::string_view content, std::string_view path);

}  // namespace qmh::assets
