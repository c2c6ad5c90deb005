list(APPEND RAINWATER_SOURCES
  segments_register.cpp
)
