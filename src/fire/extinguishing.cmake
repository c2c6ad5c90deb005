list(APPEND FIRE_SOURCES
  extinguishing_register.cpp
)
