# The files that a Debian package carries beside those of a plain install: its copyright in
# Debian's machine-readable form, its changelog from the metainfo's release list, the manual
# page compressed, and lintian's overrides. They are the install component debian, which a
# plain install leaves out and the package alone takes, in place of the uncompressed page.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian-cpack.cmake)
set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(metainfo ${CMAKE_CURRENT_SOURCE_DIR}/${TARNVIK_DESKTOP_ID}.metainfo.xml)
set(font_licence ${PROJECT_SOURCE_DIR}/tests/fonts/Selawik-OFL.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${font_licence} ${metainfo})

# debian_licence_text(OUT FILE AFTER): the text of FILE below its line AFTER, as the copyright
# file holds a licence's text: each line indented, an empty one as " .".
function(debian_licence_text out file after)
    file(READ ${file} text)
    string(FIND "${text}" "${after}\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "${file} has no line '${after}'")
    endif()
    string(LENGTH "${after}\n" skip)
    math(EXPR start "${start} + ${skip}")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(STRIP "${text}" text)
    while(text MATCHES "\n\n")
        string(REPLACE "\n\n" "\n.\n" text "${text}")
    endwhile()
    string(REPLACE "\n" "\n " text " ${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

debian_licence_text(TARNVIK_LICENCE_TEXT ${PROJECT_SOURCE_DIR}/LICENSE "${TARNVIK_COPYRIGHT}")
string(REGEX REPLACE "^Copyright \\([cC]\\) " "" TARNVIK_COPYRIGHT_HOLDER "${TARNVIK_COPYRIGHT}")
# The test font's licence, below its notice and the address it gives.
debian_licence_text(TARNVIK_FONT_LICENCE_TEXT ${font_licence} "http://scripts.sil.org/OFL")
configure_file(copyright.in ${debian_dir}/copyright @ONLY)

# debian_changelog_item(OUT TEXT): TEXT as one item of a changelog entry, wrapped at 80 columns.
function(debian_changelog_item out text)
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    string(REPLACE " " ";" words "${text}")
    set(item "  *")
    set(line "  *")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 80)
            string(APPEND item "\n   ")
            set(line "   ")
        endif()
        string(APPEND item " ${word}")
        string(APPEND line " ${word}")
    endforeach()
    set(${out} "${item}" PARENT_SCOPE)
endfunction()

# One entry for each release, newest first as the metainfo lists them, an item for each of its
# paragraphs and list items, dated at midnight UTC of the release's day.
file(READ ${metainfo} releases)
set(changelog "")
while(releases MATCHES "<release version=\"([^\"]+)\" date=\"([0-9-]+)\">")
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    string(FIND "${releases}" "${CMAKE_MATCH_0}" start)
    string(SUBSTRING "${releases}" ${start} -1 releases)
    string(FIND "${releases}" "</release>" end)
    string(SUBSTRING "${releases}" 0 ${end} release)
    string(SUBSTRING "${releases}" ${end} -1 releases)
    execute_process(COMMAND env LC_ALL=C date -u -R -d "${date}"
        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND changelog "tarnvik (${version}) stable; urgency=medium\n\n")
    string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" paragraphs "${release}")
    foreach(paragraph IN LISTS paragraphs)
        string(REGEX REPLACE "</?(p|li)>" "" paragraph "${paragraph}")
        debian_changelog_item(item "${paragraph}")
        string(APPEND changelog "${item}\n")
    endforeach()
    string(APPEND changelog "\n -- ${CPACK_PACKAGE_CONTACT}  ${stamp}\n\n")
endwhile()
if(NOT changelog MATCHES "^tarnvik \\(${PROJECT_VERSION}\\)")
    message(FATAL_ERROR "the metainfo's newest release is not ${PROJECT_VERSION}")
endif()
# A build after the release starts with an entry of its own version.
if(NOT TARNVIK_VERSION STREQUAL PROJECT_VERSION)
    execute_process(COMMAND env LC_ALL=C date -u -R -d @${TARNVIK_SOURCE_DATE}
        OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    debian_changelog_item(item "A development build after ${PROJECT_VERSION}.")
    string(PREPEND changelog "tarnvik (${TARNVIK_VERSION}) UNRELEASED; urgency=medium\n\n${item}\n"
        "\n -- ${CPACK_PACKAGE_CONTACT}  ${stamp}\n\n")
endif()
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(WRITE ${debian_dir}/changelog "${changelog}")

set(TARNVIK_FULL_DATADIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${TARNVIK_DATADIR})
configure_file(${TARNVIK_MANUAL_PAGE} ${debian_dir}/tarnvik.1 @ONLY)

# Debian keeps both compressed, without a name or a time in the header so that the bytes repeat.
set(compressed ${debian_dir}/changelog.gz ${debian_dir}/tarnvik.1.gz)
add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nkf changelog tarnvik.1
    # gzip gives its outputs their inputs' times, which would leave them never newer.
    COMMAND ${CMAKE_COMMAND} -E touch changelog.gz tarnvik.1.gz
    WORKING_DIRECTORY ${debian_dir}
    DEPENDS ${debian_dir}/changelog ${debian_dir}/tarnvik.1)
add_custom_target(tarnvik_debian_docs ALL DEPENDS ${compressed})

set(docdir ${CMAKE_INSTALL_DATADIR}/doc/tarnvik)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz DESTINATION ${docdir}
    COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${debian_dir}/tarnvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES tarnvik.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME tarnvik COMPONENT debian EXCLUDE_FROM_ALL)
