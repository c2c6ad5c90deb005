list(APPEND RAINWATER_SOURCES
  segments_register.cpp
  sewer_hydraulics.cpp sewer_hydraulics.h
  shown_number.cpp shown_number.h
  segment_materials.h
  result_table.cpp result_table.h
  segment_design.cpp segment_design.h
  segment_file.cpp segment_file.h
  segment_exchange.cpp segment_exchange.h
  rain_report.cpp rain_report.h
  run_snapshot.cpp run_snapshot.h
  rain_files.cpp rain_files.h
  form13.cpp form13.h
  form14.cpp form14.h
  form15.cpp form15.h
  form10.cpp form10.h
  segment_source.h
)
