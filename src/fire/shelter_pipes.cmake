list(APPEND FIRE_SOURCES
  shelter_pipes_register.cpp
)
