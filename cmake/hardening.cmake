# The hardening that Debian builds its packages with: checked string and memory functions, a
# guarded stack, and relocations bound at start and then made read-only. Each is added only
# where the flags that the build was given (a distribution's, from CXXFLAGS and LDFLAGS or the
# cache) do not choose it already, so that their choice and its level stay, with no redefinition.
if(UNIX AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    block(SCOPE_FOR VARIABLES)
        string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
        set(given_compile " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} ")
        set(given_link " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}} ")
        if(NOT given_compile MATCHES "-f(no-)?stack-protector")
            add_compile_options(-fstack-protector-strong)
        endif()
        # -U_FORTIFY_SOURCE and -Wp,-D_FORTIFY_SOURCE=3 choose too.
        if(NOT given_compile MATCHES "_FORTIFY_SOURCE")
            # It needs the optimiser, which a debug build leaves out.
            add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
        endif()
        # -z relro as -Wl,-z,relro, -Wl,-zrelro or -z relro; likewise norelro, now and lazy.
        if(NOT given_link MATCHES "(-z|[ ,])(no)?relro[ ,]")
            add_link_options(-Wl,-z,relro)
        endif()
        if(NOT given_link MATCHES "(-z|[ ,])(now|lazy)[ ,]")
            add_link_options(-Wl,-z,now)
        endif()
    endblock()
endif()
