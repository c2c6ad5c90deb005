list(APPEND SUPPLY_SOURCES fixtures_register.cpp)
