# The WebKitGTK glue of the embedded-asset scheme and the asset protocol.
pkg_check_modules(ASSET_SCHEMES_WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
add_library(qmh_asset_schemes STATIC ${CMAKE_CURRENT_LIST_DIR}/asset_schemes.cpp)
target_include_directories(qmh_asset_schemes PUBLIC ${QMH_SRC_DIR})
target_link_libraries(qmh_asset_schemes PUBLIC qmh_assets PkgConfig::ASSET_SCHEMES_WEBKIT)
