list(APPEND SUPPLY_SOURCES heat_inlet_register.cpp)
