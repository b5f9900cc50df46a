# What the game needs beside its data: the typeface, and the sounds that are synthesised from their recipes.
set(generated ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data SYMBOLIC)

find_path(LATO_DIR Lato-Regular.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/lato lato TTF REQUIRED)
foreach(face Regular Italic Bold BoldItalic Black BlackItalic)
    configure_file(${LATO_DIR}/Lato-${face}.ttf ${generated}/fonts/Lato-${face}.ttf COPYONLY)
endforeach()

add_executable(terravow-synth tools/synth/main.cpp tools/synth/Synth.cpp
    src/platform/data/Data.cpp src/platform/math/Math.cpp src/platform/math/Random.cpp)
target_include_directories(terravow-synth PRIVATE src tools)
target_link_libraries(terravow-synth PRIVATE glm::glm fmt::fmt yaml-cpp nlohmann_json::nlohmann_json)

file(GLOB recipe_files CONFIGURE_DEPENDS data/sounds/*.yaml)
foreach(recipes ${recipe_files})
    get_filename_component(name ${recipes} NAME_WE)
    set(stamp ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.synthesised)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${generated}/clips/${name}
        COMMAND terravow-synth ${generated}/clips/${name} ${recipes}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS terravow-synth ${recipes}
        COMMENT "Synthesising ${name}")
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(generated DEPENDS ${stamps})
