# vantix_add_qtest(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# Builds one QTest executable and registers it with CTest, headless.
set(VANTIX_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/lsan.supp)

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
    add_test(NAME ${name} COMMAND ${name})
    vantix_test_environment(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# vantix_add_benchmark(<name> SOURCES <files...> LIBRARIES <targets...>)
# Builds one Google Benchmark program; CTest runs it briefly as a smoke test.
function(vantix_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001)
    vantix_test_environment(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS bench TIMEOUT 600)
endfunction()
