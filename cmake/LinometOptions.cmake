# SPDX-License-Identifier: GPL-3.0-or-later
# One interface target carries the language standard, the warnings and Qt's strictness
# defines; every library, program, test and benchmark links it.
add_library(linomet_options INTERFACE)
target_compile_features(linomet_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(linomet_options INTERFACE -Wall -Wextra -Wpedantic)
if(LINOMET_WERROR)
    target_compile_options(linomet_options INTERFACE -Werror)
endif()

target_compile_definitions(linomet_options INTERFACE
    QT_NO_KEYWORDS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_STRICT_ITERATORS
    QT_DISABLE_DEPRECATED_UP_TO=0x060400
    LINOMET_VERSION="${PROJECT_VERSION}")

if(LINOMET_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(linomet_options INTERFACE ${sanitize_flags})
    target_link_options(linomet_options INTERFACE ${sanitize_flags})
endif()

# add_linomet_library(<folder-target> SOURCES ... [PUBLIC_LIBS ...])
# A static library named linomet_<name> whose headers are included as "<folder>/<file>.h".
# Its include root holds its own folder alone (a link to it), so that code sees the headers
# of the libraries it links and no others: an include that runs up the layers, or into a
# library not linked, is a header the compiler does not find.
function(add_linomet_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(linomet_${name} STATIC ${arg_SOURCES})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(linomet_${name} PUBLIC ${root})
    target_link_libraries(linomet_${name} PUBLIC linomet_options ${arg_PUBLIC_LIBS}
        PRIVATE ${arg_PRIVATE_LIBS})
endfunction()
