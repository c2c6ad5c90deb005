list(APPEND FIRE_SOURCES
  shelter_pipes_register.cpp
  form25.cpp form25.h
  shelter_water.cpp shelter_water.h
  shelter_water_tables.h
  form27.cpp form27.h
  orifice_plate.cpp orifice_plate.h
  form28.cpp form28.h
  sprinkler_pipe.cpp sprinkler_pipe.h
  dn_size_lists.cpp dn_size_lists.h
)
