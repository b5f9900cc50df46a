add_test(NAME Data.Validates COMMAND terravow-drive validate)
add_test(NAME Monkey.FindsNoFault COMMAND terravow-drive monkey --events 2000)
add_test(NAME Programs.ReportBadInput COMMAND ${CMAKE_SOURCE_DIR}/tests/bad_input.sh ${CMAKE_BINARY_DIR})
add_test(NAME Campaign.IsWonFromAnEmptySave COMMAND terravow-drive campaign)
add_test(NAME Window.WinsLevelOneAndKeepsIt COMMAND ${CMAKE_SOURCE_DIR}/tests/window.sh ${CMAKE_BINARY_DIR})
add_test(NAME Install.RunsFromItsPrefix COMMAND ${CMAKE_SOURCE_DIR}/tests/install.sh ${CMAKE_BINARY_DIR})
add_test(NAME Bench.StillRuns COMMAND terravow-bench "--benchmark_filter=Board|Search|Logic" --benchmark_min_time=0.001)

if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=address" AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    # Without it the leak check may crash at the exit of a test that draws (docs/reliability.md).
    add_test(NAME Sanitize.HasItsAsanOption
        COMMAND sh -c "echo ASAN_OPTIONS=$ASAN_OPTIONS; case :$ASAN_OPTIONS: in *:intercept_tls_get_addr=0:*) ;; *) exit 1;; esac")
    add_test(NAME Sanitize.KeepsTheDevelopersAsanOptions COMMAND ${CMAKE_SOURCE_DIR}/tests/asan_options.sh ${CMAKE_SOURCE_DIR})
endif()
