# Who publishes Tarnvik and when, as its LICENSE and its AppStream metainfo say:
# TARNVIK_COPYRIGHT is the licence's copyright line, TARNVIK_COMPANY the holder it names, and
# TARNVIK_RELEASE_DATE the newest release's date as people write it ("22 December 2026"),
# TARNVIK_RELEASE_DAY the same as 2026-12-22, and TARNVIK_HOMEPAGE the project's web page.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TARNVIK_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" TARNVIK_COMPANY "${TARNVIK_COPYRIGHT}")
if(TARNVIK_COMPANY STREQUAL TARNVIK_COPYRIGHT OR TARNVIK_COMPANY STREQUAL "")
    message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER'")
endif()
file(READ ${PROJECT_SOURCE_DIR}/packaging/org.tarnvik.Tarnvik.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9]+)-([0-9]+)-([0-9]+)\"")
    message(FATAL_ERROR "the metainfo lists no release ${PROJECT_VERSION} with its date")
endif()
set(months January February March April May June July August September October November December)
math(EXPR month "${CMAKE_MATCH_2} - 1")
math(EXPR day "${CMAKE_MATCH_3}")
list(GET months ${month} month)
set(TARNVIK_RELEASE_DATE "${day} ${month} ${CMAKE_MATCH_1}")
set(TARNVIK_RELEASE_DAY "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")
# The metainfo names the developer too, as AppStream wants it, and must name the same one.
if(NOT metainfo MATCHES "\n    <name>([^<]*)</name>" OR NOT CMAKE_MATCH_1 STREQUAL TARNVIK_COMPANY)
    message(FATAL_ERROR "the metainfo's developer is not ${TARNVIK_COMPANY}, whom LICENSE names")
endif()
if(NOT metainfo MATCHES "<url type=\"homepage\">([^<]+)</url>")
    message(FATAL_ERROR "the metainfo names no homepage")
endif()
set(TARNVIK_HOMEPAGE "${CMAKE_MATCH_1}")
