list(APPEND RAINWATER_SOURCES
  simplified_register.cpp
)
