# The embedded web application at its origin, and the asset protocol for
# files of the private temporary folder.
qmh_add_host_test(NAME assets_app PAGE assets_app.html)

foreach(page protocol scope)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/home/assets_${page})
  add_test(NAME host.assets_${page}
    COMMAND ${QMH_HOST_TEST_DIR}/assets_files.sh ${home} $<TARGET_FILE:QMH-test>
            --test-page=__tests__/assets_${page}.html)
  set_tests_properties(host.assets_${page} PROPERTIES TIMEOUT 60 LABELS host)
endforeach()
