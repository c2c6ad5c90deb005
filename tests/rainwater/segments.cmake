list(APPEND RAINWATER_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sewer_hydraulics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shown_number_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_design_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rain_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_window_test.h
  ${CMAKE_CURRENT_LIST_DIR}/worked_example.h
  ${CMAKE_CURRENT_LIST_DIR}/form13_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form14_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form15_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form10_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mode_switch_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form13_seam_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_file_encoding_test.cpp
)
