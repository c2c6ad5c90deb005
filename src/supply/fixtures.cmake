list(APPEND SUPPLY_SOURCES
  fixtures_register.cpp
  fixture_sums.h
  fixture_table_rows.h
  form17.cpp form17.h
  form18.cpp form18.h
  form3.cpp form3.h
  indoor_pipe_materials.h
  residential_categories.h
  residential_flow.cpp residential_flow.h
  site_settings.cpp site_settings.h
  supply_building_types.h
  supply_design_flow.cpp supply_design_flow.h
  supply_fixture_table.h
  supply_table_input.cpp supply_table_input.h
  supply_units.h
)
