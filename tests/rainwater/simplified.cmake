list(APPEND RAINWATER_TEST_SOURCES
  rain_window_test.h
  rain_calculations_test.cpp
  form2_test.cpp
  form2_check_summary_test.cpp
  form20_test.cpp
)
