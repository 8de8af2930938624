# Installs the build into a fresh prefix and checks what the desktop needs:
# the game, a valid entry, and the icons its Icon key names.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder, emptied> -DASSETS=<assets> -P install.cmake
foreach(var BUILD_DIR PREFIX ASSETS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(entry share/applications/veltdorvu.desktop)
file(STRINGS "${PREFIX}/${entry}" icon REGEX "^Icon=")
file(STRINGS "${PREFIX}/${entry}" exec REGEX "^Exec=")
list(TRANSFORM icon REPLACE "^Icon=" "")
list(TRANSFORM exec REPLACE "^Exec=" "")
list(LENGTH icon icons)
if(NOT icons EQUAL 1 OR NOT icon MATCHES "^[A-Za-z0-9_.-]+$")
    message(FATAL_ERROR "the entry needs one Icon key naming a themed icon, has '${icon}'")
endif()

# Exactly these files, so a missing one fails and so does anything else that
# slips into the install.
set(expected
    bin/${exec}
    ${entry}
    share/icons/hicolor/16x16/apps/${icon}.png
    share/icons/hicolor/32x32/apps/${icon}.png)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    list(JOIN expected "\n  " expected)
    list(JOIN installed "\n  " installed)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# Each size in its own folder, not the other's.
foreach(pixels 16 32)
    file(SHA256 "${PREFIX}/share/icons/hicolor/${pixels}x${pixels}/apps/${icon}.png" got)
    file(SHA256 "${ASSETS}/dorvu-${pixels}.png" want)
    if(NOT got STREQUAL want)
        message(FATAL_ERROR "the ${pixels}x${pixels} icon is not assets/dorvu-${pixels}.png")
    endif()
endforeach()

find_program(validate desktop-file-validate)
if(NOT validate)
    message(FATAL_ERROR "desktop-file-validate is missing (desktop-file-utils)")
endif()
execute_process(COMMAND "${validate}" "${PREFIX}/${entry}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
endif()
