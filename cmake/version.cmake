# The version of a build. The project() line names the last release; the commit that wrote that
# line is the release, whose build is that version exactly, and a build N commits later carries
# N, so that every build sorts after the release before it, after every earlier commit's build
# and before the next release:
#   TARNVIK_VERSION          1.0.1, then 1.0.1+git<N>.<yyyymmdd>.<commit> (dpkg's order)
#   TARNVIK_WINDOWS_VERSION  1.0.1, then 1.0.1.<N> (the installer's and winget's, file names)
#   TARNVIK_VERSION4         1.0.1.0, then 1.0.1.<N> (Windows' four fields)
#   TARNVIK_SOURCE_DATE      the commit's time in seconds, what SOURCE_DATE_EPOCH is made from
# A source tarball carries them in its .tarball-version; a build root without git is handed the
# file that git gave outside it in TARNVIK_VERSION_FILE (scripts/debian13.sh), which serves where
# git cannot tell. Run as a script, cmake -DSOURCE=DIR [-DCOMMIT=REV] -P cmake/version.cmake
# prints a commit's as that file holds them (version=..., windows=..., version4=..., date=...).

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# tarnvik_git(OUT ARG...): git's output in the tree SOURCE of the caller, with dates in UTC; its
# exit status in status.
function(tarnvik_git out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TARNVIK_GIT} -C ${source} ${ARGN}
        OUTPUT_VARIABLE output RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(${out} "${output}" PARENT_SCOPE)
    set(status ${result} PARENT_SCOPE)
endfunction()

# tarnvik_version_from_git(SOURCE COMMIT RELEASE): the versions of COMMIT, whose project() line
# names RELEASE, in the git work tree SOURCE, and TARNVIK_VERSION_FOUND, false where git cannot
# tell.
function(tarnvik_version_from_git source commit release)
    set(TARNVIK_VERSION_FOUND FALSE PARENT_SCOPE)
    find_program(TARNVIK_GIT git)
    if(NOT TARNVIK_GIT)
        return()
    endif()
    # A tree inside another project's work tree (a tarball unpacked there) has no history here.
    tarnvik_git(top rev-parse --show-toplevel)
    if(NOT status EQUAL 0)
        return()
    endif()
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${source}" real_source)
    if(NOT top STREQUAL real_source)
        return()
    endif()
    tarnvik_git(hash rev-parse --verify --quiet "${commit}^{commit}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "version: ${source} has no commit ${commit}")
    endif()
    # The commits that changed how often the line occurs, the newest of them the one that wrote
    # it; an edit of the line that keeps the version is none of them.
    string(REPLACE . "\\." release_pattern ${release})
    tarnvik_git(release_commit log -1 --format=%H --pickaxe-regex
        "-Sproject\\(tarnvik VERSION ${release_pattern}[ )]" ${hash} -- CMakeLists.txt)
    tarnvik_git(date log -1 --format=%ct ${hash})
    tarnvik_git(day log -1 --format=%cd --date=format-local:%Y%m%d ${hash})
    if(release_commit STREQUAL "")
        # The line is edited but not committed yet: the release being made.
        message(WARNING "version: the project() line of ${release} is not committed; "
            "this build is ${release}")
        set(count 0)
    else()
        # A shallow clone's oldest commit shows every line as written by it.
        tarnvik_git(shallow_file rev-parse --git-path shallow)
        if(NOT IS_ABSOLUTE "${shallow_file}")
            set(shallow_file "${source}/${shallow_file}")
        endif()
        if(EXISTS "${shallow_file}")
            file(STRINGS "${shallow_file}" boundaries)
            if(release_commit IN_LIST boundaries)
                message(FATAL_ERROR "version: this shallow clone does not reach back to the "
                    "commit that set version ${release}, from which the version counts; fetch "
                    "the history (git fetch --unshallow) or build from the release's tarball")
            endif()
        endif()
        tarnvik_git(count rev-list --count ${release_commit}..${hash})
    endif()
    if(count GREATER 65535)
        message(FATAL_ERROR "version: ${count} commits since ${release} do not fit Windows' "
            "fourth version field (65535 at most): time for a release")
    endif()
    string(SUBSTRING "${hash}" 0 7 short)
    if(count EQUAL 0)
        set(TARNVIK_VERSION ${release} PARENT_SCOPE)
        set(TARNVIK_WINDOWS_VERSION ${release} PARENT_SCOPE)
    else()
        set(TARNVIK_VERSION ${release}+git${count}.${day}.${short} PARENT_SCOPE)
        set(TARNVIK_WINDOWS_VERSION ${release}.${count} PARENT_SCOPE)
    endif()
    set(TARNVIK_VERSION4 ${release}.${count} PARENT_SCOPE)
    set(TARNVIK_SOURCE_DATE ${date} PARENT_SCOPE)
    set(TARNVIK_VERSION_FOUND TRUE PARENT_SCOPE)
    # The files that change whenever HEAD moves, for the build to configure again.
    tarnvik_git(head_log rev-parse --git-path logs/HEAD)
    tarnvik_git(head rev-parse --git-path HEAD)
    tarnvik_git(branch symbolic-ref -q HEAD)
    set(watched ${head_log} ${head})
    if(NOT branch STREQUAL "")
        tarnvik_git(ref rev-parse --git-path ${branch})
        list(APPEND watched ${ref})
    endif()
    set(depends "")
    foreach(file IN LISTS watched)
        if(NOT IS_ABSOLUTE "${file}")
            set(file "${source}/${file}")
        endif()
        if(EXISTS "${file}")
            list(APPEND depends "${file}")
        endif()
    endforeach()
    set(TARNVIK_VERSION_DEPENDS ${depends} PARENT_SCOPE)
endfunction()

# tarnvik_version_from_file(FILE RELEASE): the versions that FILE holds, which must follow RELEASE.
function(tarnvik_version_from_file file release)
    file(STRINGS "${file}" lines REGEX "^[a-z0-9]+=")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([a-z0-9]+)=(.*)$" _ "${line}")
        set(field_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
    string(REGEX REPLACE "([.+*])" "\\\\\\1" release_pattern "${release}")
    if(NOT field_version MATCHES "^${release_pattern}(\\+git[0-9]+\\.[0-9]+\\.[0-9a-f]+)?$"
        OR NOT field_windows MATCHES "^${release_pattern}(\\.[0-9]+)?$"
        OR NOT field_version4 MATCHES "^${release_pattern}\\.[0-9]+$"
        OR NOT field_date MATCHES "^[0-9]+$")
        message(FATAL_ERROR "version: ${file} holds no versions of release ${release} and a "
            "date (version=${field_version}, windows=${field_windows}, "
            "version4=${field_version4}, date=${field_date})")
    endif()
    set(TARNVIK_VERSION ${field_version} PARENT_SCOPE)
    set(TARNVIK_WINDOWS_VERSION ${field_windows} PARENT_SCOPE)
    set(TARNVIK_VERSION4 ${field_version4} PARENT_SCOPE)
    set(TARNVIK_SOURCE_DATE ${field_date} PARENT_SCOPE)
    set(TARNVIK_VERSION_DEPENDS ${file} PARENT_SCOPE)
endfunction()

# tarnvik_version(SOURCE COMMIT RELEASE): the versions of the tree SOURCE at COMMIT, whose
# project() line names RELEASE: from its tarball's file, git, or the file handed in.
function(tarnvik_version source commit release)
    if(EXISTS "${source}/.tarball-version")
        tarnvik_version_from_file("${source}/.tarball-version" ${release})
    else()
        # The cache holds an earlier configuration's TARNVIK_VERSION, so whether git told is a
        # flag of its own.
        tarnvik_version_from_git("${source}" ${commit} ${release})
        if(NOT TARNVIK_VERSION_FOUND AND DEFINED ENV{TARNVIK_VERSION_FILE})
            tarnvik_version_from_file("$ENV{TARNVIK_VERSION_FILE}" ${release})
            set(TARNVIK_VERSION_FOUND TRUE)
            # The file is made afresh for each command in the root; the tree's own files tell
            # when HEAD has moved.
            set(TARNVIK_VERSION_DEPENDS "")
            foreach(file .git/logs/HEAD .git/HEAD)
                if(EXISTS "${source}/${file}")
                    list(APPEND TARNVIK_VERSION_DEPENDS "${source}/${file}")
                endif()
            endforeach()
        endif()
        if(NOT TARNVIK_VERSION_FOUND)
            message(WARNING "version: ${source} has neither git history nor .tarball-version; "
                "this build is ${release}")
            set(TARNVIK_VERSION ${release})
            set(TARNVIK_WINDOWS_VERSION ${release})
            set(TARNVIK_VERSION4 ${release}.0)
            set(TARNVIK_SOURCE_DATE "")
            set(TARNVIK_VERSION_DEPENDS "")
        endif()
    endif()
    foreach(name VERSION WINDOWS_VERSION VERSION4 SOURCE_DATE VERSION_DEPENDS)
        set(TARNVIK_${name} "${TARNVIK_${name}}" PARENT_SCOPE)
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED SOURCE)
        message(FATAL_ERROR "usage: cmake -DSOURCE=DIR [-DCOMMIT=REV] -P cmake/version.cmake")
    endif()
    if(NOT DEFINED COMMIT)
        set(COMMIT HEAD)
    endif()
    get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
    # The release that the commit's own project() line names, or the tree's where it has no git.
    execute_process(COMMAND git -C ${SOURCE} show ${COMMIT}:./CMakeLists.txt
        OUTPUT_VARIABLE lists RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR EXISTS "${SOURCE}/.tarball-version")
        file(READ "${SOURCE}/CMakeLists.txt" lists)
    endif()
    if(NOT lists MATCHES "\nproject\\(tarnvik VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)[ )]")
        message(FATAL_ERROR "version: no 'project(tarnvik VERSION X.Y.Z' line in ${SOURCE}")
    endif()
    tarnvik_version("${SOURCE}" ${COMMIT} ${CMAKE_MATCH_1})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "version=${TARNVIK_VERSION}
windows=${TARNVIK_WINDOWS_VERSION}
version4=${TARNVIK_VERSION4}
date=${TARNVIK_SOURCE_DATE}")
    return()
endif()

tarnvik_version("${PROJECT_SOURCE_DIR}" HEAD ${PROJECT_VERSION})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARNVIK_VERSION_DEPENDS})
# In the cache too, where the scripts and tests of a build tree read it.
set(TARNVIK_VERSION ${TARNVIK_VERSION} CACHE INTERNAL "The version of this build")
message(STATUS "Tarnvik ${TARNVIK_VERSION} (Windows ${TARNVIK_VERSION4})")
