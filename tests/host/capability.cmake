# Host tests of the capability gate, the file-system scope with the save
# dialog, and the HTTP client group against a local TLS server whose name
# the test host adds to its allow-list. They need the test host to read the
# switches of src/app/test_switches_capability.cpp.
get_target_property(qmh_test_host_sources QMH-test SOURCES)
get_target_property(qmh_host_sources qmh_host SOURCES)
if(NOT "${qmh_test_host_sources};${qmh_host_sources}" MATCHES "test_switches_capability")
  return()
endif()
qmh_add_host_test(NAME ops_save_dialog PAGE ops_save_dialog.html
  ARGS --test-save-dialog=${CMAKE_CURRENT_BINARY_DIR}/home/ops_save_dialog/Downloads/chosen.pdf)

set(home ${CMAKE_CURRENT_BINARY_DIR}/home/http_fetch)
add_test(NAME host.http_fetch
  COMMAND $<TARGET_FILE:qmh_tls_test_server_run> --
          ${QMH_HOST_TEST_DIR}/run_host_test.sh ${home} $<TARGET_FILE:QMH-test>
          --test-page=__tests__/http_fetch.html?port=@PORT@
          --test-allow-url=https://tls-test.qmh.localhost:@PORT@/*
          --test-trust-pem=${QMH_HTTP_TEST_TLS_DIR}/ca.pem)
set_tests_properties(host.http_fetch PROPERTIES TIMEOUT 90 LABELS host)
