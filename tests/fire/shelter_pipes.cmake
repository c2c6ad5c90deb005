list(APPEND FIRE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shelter_pipes_calc_test.cpp
)
