# Fails when a file of the engine includes a Qt header: the engine is plain C++.
file(GLOB_RECURSE sources "${ENGINE_DIR}/*.h" "${ENGINE_DIR}/*.cpp")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
    if(includes)
        message(SEND_ERROR "${source} includes Qt: ${includes}")
    endif()
endforeach()
