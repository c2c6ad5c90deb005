list(APPEND SUPPLY_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/supply_calc_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/supply_tables_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/supply_window_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/form17_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form18_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form3_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/residential_result_check.h
  ${CMAKE_CURRENT_LIST_DIR}/supply_input_boxes_test.cpp
)

# The settings file is read from the program's own folder: its tests run from a folder of
# their own, so the other supply tests never see the file they write.
add_executable(supply_settings_tests ${CMAKE_CURRENT_LIST_DIR}/site_settings_window_test.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/supply_window_fixture.h)
set_target_properties(supply_settings_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/settings)
target_link_libraries(supply_settings_tests PRIVATE kelvora_supply kelvora_test_support)
gtest_discover_tests(supply_settings_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen RUN_SERIAL TRUE)
