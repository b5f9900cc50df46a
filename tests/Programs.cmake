add_test(NAME Data.Validates COMMAND terravow-drive validate)
add_test(NAME Monkey.FindsNoFault COMMAND terravow-drive monkey --events 2000)
add_test(NAME Programs.ReportBadInput COMMAND ${CMAKE_SOURCE_DIR}/tests/bad_input.sh ${CMAKE_BINARY_DIR})
add_test(NAME Campaign.IsWonFromAnEmptySave COMMAND terravow-drive campaign)
