# The updater in the real host against a fresh local update host (key pair
# and signed package made at test time): check, download with progress,
# and the installer started, after which the host exits 0; or the start
# failing, which the page receives while the window stays open.

foreach(flow install launch_fails)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/home/updater_${flow})
  if(flow STREQUAL "install")
    set(expect --expect-install)
    set(installer record)
  else()
    set(expect "")
    set(installer fail)
  endif()
  add_test(NAME host.updater_${flow}
    COMMAND $<TARGET_FILE:qmh_updater_host_flow> ${expect} --
            ${QMH_HOST_TEST_DIR}/run_host_test.sh ${home} $<TARGET_FILE:QMH-test>
            --test-page=__tests__/updater_${flow}.html?size=@SIZE@
            --test-updater-endpoint=@ENDPOINT@ --test-updater-pubkey=@PUBKEY@ --test-installer=${installer})
  set_tests_properties(host.updater_${flow} PROPERTIES TIMEOUT 90 LABELS host)
endforeach()
