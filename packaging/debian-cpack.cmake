# Read by cpack for each generator: the Debian package takes the plain install's files but the
# uncompressed manual page (component man), and the component debian (debian.cmake) beside them.
if(CPACK_GENERATOR STREQUAL "DEB")
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build)
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${build};${project};Unspecified;/;${build};${project};debian;/")
endif()
