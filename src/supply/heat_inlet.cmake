list(APPEND SUPPLY_SOURCES
  heat_inlet_register.cpp
  form21.cpp form21.h
  form23.cpp form23.h
  hot_water.cpp hot_water.h
  hot_water_tables.h
  inlet_pipe.cpp inlet_pipe.h
  inlet_pipe_sizes.cpp inlet_pipe_sizes.h
)
