list(APPEND FIRE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/extinguishing_window_test.h
  ${CMAKE_CURRENT_LIST_DIR}/extinguishing_calc_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form11_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form5_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form22_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form24_test.cpp
)
