list(APPEND SUPPLY_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hot_water_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hot_inlet_navigation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inlet_pipe_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/inlet_pipe_sizes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form21_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form23_test.cpp
)
