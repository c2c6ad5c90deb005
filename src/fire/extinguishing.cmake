list(APPEND FIRE_SOURCES
  extinguishing_register.cpp
  extinguishing_common.cpp extinguishing_common.h
  form11.cpp form11.h
  hydrant.cpp hydrant.h
  hydrant_tables.h
  form5.cpp form5.h
  extinguisher.cpp extinguisher.h
  extinguisher_tables.h
  form22.cpp form22.h
  sprinkler_water.cpp sprinkler_water.h
  sprinkler_water_tables.h
  form24.cpp form24.h
  hfc227ea.cpp hfc227ea.h
  hfc227ea_tables.h
)
