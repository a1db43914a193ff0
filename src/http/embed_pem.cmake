# Writes the PEM files given in PEM_FILES (those that exist) into a header as
# one string constant, rewriting it only when its content changes, and names
# the files it read in DEPFILE.
set(content "")
set(read "")
foreach(file ${PEM_FILES})
  if(EXISTS "${file}")
    file(READ "${file}" pem)
    string(APPEND content "${pem}")
    string(REPLACE " " "\\ " escaped "${file}")
    string(APPEND read " ${escaped}")
  endif()
endforeach()
file(WRITE "${DEPFILE}" "${OUTPUT}:${read}\n")
set(header "#pragma once\n// Generated at build time: the authorities this build trusts besides the\n// system's bundle.\n#include <string_view>\n\nnamespace qmh::http {\ninline constexpr std::string_view kTrustedAuthoritiesPem = R\"PEM(${content})PEM\";\n}  // namespace qmh::http\n")
file(WRITE "${OUTPUT}.tmp" "${header}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
