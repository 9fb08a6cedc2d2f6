# The program's icon, rendered from packaging/org.tarnvik.Tarnvik.svg at build time, so that the
# SVG stays the one picture to edit: square PNGs, and on Windows the .ico made of them.
set(TARNVIK_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/org.tarnvik.Tarnvik.svg)
# The sizes Windows asks an icon for, from small list views up to the Explorer's largest view.
set(TARNVIK_ICON_SIZES 16 20 24 32 40 48 64 256)
# The window's icon leaves out the largest: a window manager takes every size it is given, and
# decoding and sending 256 pixels square costs start-up more than all the others together.
set(TARNVIK_WINDOW_ICON_SIZES ${TARNVIK_ICON_SIZES})
list(REMOVE_ITEM TARNVIK_WINDOW_ICON_SIZES 256)
# The sizes of the hicolor theme's folders that desktops ask an application's icon in.
set(TARNVIK_HICOLOR_SIZES 16 22 24 32 48 64 128 256)
find_program(TARNVIK_RSVG_CONVERT rsvg-convert REQUIRED)
# rcc dates the resources by SOURCE_DATE_EPOCH, so a build under another date renders them again.
set(TARNVIK_ICON_DATE ${CMAKE_BINARY_DIR}/icon-source-date)
file(CONFIGURE OUTPUT ${TARNVIK_ICON_DATE} CONTENT "$ENV{SOURCE_DATE_EPOCH}\n")

# tarnvik_icon_pngs(VAR DIR [SIZE...]): custom commands that render the icon at every size (or
# at the sizes given) into DIR as <size>.png; VAR receives the files.
function(tarnvik_icon_pngs var dir)
    set(sizes ${ARGN})
    if(NOT sizes)
        set(sizes ${TARNVIK_ICON_SIZES})
    endif()
    set(pngs)
    foreach(size IN LISTS sizes)
        set(png ${dir}/${size}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${TARNVIK_RSVG_CONVERT} --width ${size} --height ${size}
                --keep-aspect-ratio --output ${png} ${TARNVIK_ICON_SVG}
            DEPENDS ${TARNVIK_ICON_SVG} ${TARNVIK_ICON_DATE}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${var} ${pngs} PARENT_SCOPE)
endfunction()

# tarnvik_icon_ico(VAR FILE): a custom command that packs the rendered sizes into the .ico FILE,
# the largest stored as PNG, as Windows' own 256-pixel icons are; VAR receives FILE.
function(tarnvik_icon_ico var ico)
    find_program(TARNVIK_ICOTOOL icotool REQUIRED)
    get_filename_component(dir ${ico} DIRECTORY)
    tarnvik_icon_pngs(pngs ${dir}/icon)
    set(small ${pngs})
    list(POP_BACK small large)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${TARNVIK_ICOTOOL} --create --output ${ico} ${small} --raw=${large}
        DEPENDS ${pngs}
        VERBATIM)
    set(${var} ${ico} PARENT_SCOPE)
endfunction()
