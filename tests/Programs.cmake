add_test(NAME Data.Validates COMMAND terravow-drive validate)
