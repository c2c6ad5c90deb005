list(APPEND FIRE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shelter_pipes_calc_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form25_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form27_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form28_test.cpp
)
