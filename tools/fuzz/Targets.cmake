foreach(reader Store Snapshot Scene)
    string(TOLOWER fuzz-${reader} program)
    add_game_program(${program} SOURCES tools/fuzz/${reader}.cpp LIBRARIES drive)
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
endforeach()

# This build is made rarely, so it finds nothing in the compiler's cache.
target_precompile_headers(platform PRIVATE src/platform/scene/Scene.h)
target_precompile_headers(game PRIVATE src/platform/scene/Scene.h)
