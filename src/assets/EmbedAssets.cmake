# qmh_embed_assets(<lib-target> DEPENDS <targets/files>... DIRS <dir | prefix=dir>...)
#
# A static library holding the embedded asset table: every file of each
# folder Brotli-compressed at build time, the files of <prefix>=<dir>
# under "/<prefix>/...". The table is rebuilt when a DEPENDS entry or any
# file it read (listed in the tool's depfile) changes.
function(qmh_embed_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "DEPENDS;DIRS")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND qmh_embed ${source} ${source}.d ${ARG_DIRS}
    DEPENDS qmh_embed ${ARG_DEPENDS}
    DEPFILE ${source}.d
    COMMENT "Embedding web assets into ${target}"
    VERBATIM)
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC qmh_assets)
endfunction()
