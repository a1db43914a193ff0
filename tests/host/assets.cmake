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

# The three native commands through the real host and seams, printing on
# the private cupsd's label queue.
get_property(cupsd_label GLOBAL PROPERTY QMH_CUPSD_DIR_label)
add_test(NAME host.assets_commands
  COMMAND ${QMH_HOST_TEST_DIR}/assets_commands.sh ${CMAKE_CURRENT_BINARY_DIR}/home/assets_commands ${cupsd_label}
          $<TARGET_FILE:QMH-test> --test-page=__tests__/assets_commands.html)
set_tests_properties(host.assets_commands PROPERTIES TIMEOUT 90 LABELS host FIXTURES_REQUIRED cupsd_label
                                                     SKIP_RETURN_CODE 77)
