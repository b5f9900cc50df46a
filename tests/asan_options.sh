#!/usr/bin/env bash
# asan_options.sh SOURCE_FOLDER: the sanitized tests add their ASan option to those that a developer has set.
set -u
cd "$1" || exit 1
given=detect_stack_use_after_return=1
output=$(ASAN_OPTIONS=$given ctest --preset sanitize -R '^Sanitize.HasItsAsanOption$' --verbose 2>&1)
if [[ $output != *"ASAN_OPTIONS=$given:intercept_tls_get_addr=0"* ]]; then
    echo "expected the options '$given' to be kept, and one to be added:"$'\n'"$output"
    exit 1
fi
