# vantix_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# Builds one QTest executable and registers it with CTest, headless.

# vantix_lsan_suppressions(<out-var> <name> <lists...>)
# Joins suppression lists of tests/lsan/ into one file, since LeakSanitizer reads only one.
function(vantix_lsan_suppressions out name)
    set(text "")
    foreach(list IN LISTS ARGN)
        set(file ${CMAKE_SOURCE_DIR}/tests/lsan/${list}.supp)
        file(READ ${file} part)
        string(APPEND text "${part}")
        set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endforeach()
    set(result ${CMAKE_BINARY_DIR}/lsan/${name}.supp)
    file(WRITE ${result} "${text}")
    set(${out} ${result} PARENT_SCOPE)
endfunction()

vantix_lsan_suppressions(VANTIX_LSAN_SUPPRESSIONS default qtplatform qtthreaddata)

# vantix_use_lsan_suppressions(<test> <file>)
# Gives one test its own suppression file in place of the default one.
function(vantix_use_lsan_suppressions test file)
    get_test_property(${test} ENVIRONMENT env)
    list(FILTER env EXCLUDE REGEX "^LSAN_OPTIONS=")
    list(APPEND env "LSAN_OPTIONS=suppressions=${file}:print_suppressions=0")
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
endfunction()

function(vantix_test_environment out)
    set(env
        QT_QPA_PLATFORM=offscreen
        QT_LOGGING_RULES=qt.qpa.*=false
        "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        "LSAN_OPTIONS=suppressions=${VANTIX_LSAN_SUPPRESSIONS}:print_suppressions=0")
    set(${out} "${env}" PARENT_SCOPE)
endfunction()

function(vantix_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
    add_test(NAME ${name} COMMAND ${name})
    vantix_test_environment(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# vantix_add_benchmark(<name> SOURCES <files...> LIBRARIES <targets...> [SMOKE_ARGS <arguments...>])
# Builds one Google Benchmark program; CTest runs it briefly as a smoke test, with SMOKE_ARGS added.
function(vantix_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;SMOKE_ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001 ${ARG_SMOKE_ARGS})
    vantix_test_environment(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS bench TIMEOUT 600)
endfunction()
