list(APPEND RAINWATER_SOURCES
  simplified_register.cpp
  single_catchment.cpp single_catchment.h
  pipe_size_chains.cpp pipe_size_chains.h
  pipe_check.cpp pipe_check.h
  gutter_overflow.cpp gutter_overflow.h
  form2.cpp form2.h
  form20.cpp form20.h
)
