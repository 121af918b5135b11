# SPDX-License-Identifier: GPL-3.0-or-later
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

# add_linomet_test(<name> SOURCES ... LIBS ... [GUI] [LABELS ...])
# One GoogleTest binary. GUI tests get a main that runs a QApplication on the offscreen
# platform unless QT_QPA_PLATFORM says otherwise; the others get a QCoreApplication.
function(add_linomet_test name)
    cmake_parse_arguments(arg "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    if(arg_GUI)
        target_link_libraries(${name} PRIVATE linomet_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE linomet_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE linomet_options ${arg_LIBS} GTest::gtest GTest::gmock)
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    set(properties TIMEOUT ${arg_TIMEOUT})
    if(arg_LABELS)
        list(APPEND properties LABELS "${arg_LABELS}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
endfunction()
