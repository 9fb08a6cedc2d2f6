# Who publishes Tarnvik, as its LICENSE says: TARNVIK_COPYRIGHT is the licence's copyright line,
# TARNVIK_COMPANY the holder it names.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TARNVIK_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" TARNVIK_COMPANY "${TARNVIK_COPYRIGHT}")
if(TARNVIK_COMPANY STREQUAL TARNVIK_COPYRIGHT OR TARNVIK_COMPANY STREQUAL "")
    message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER'")
endif()
