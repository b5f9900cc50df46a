# What the game needs beside its data: the typeface, and the sounds that are synthesised from their recipes.
set(generated ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data SYMBOLIC)

find_path(LATO_DIR Lato-Regular.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/lato lato TTF REQUIRED)
foreach(face Regular Italic Bold BoldItalic Black BlackItalic)
    configure_file(${LATO_DIR}/Lato-${face}.ttf ${generated}/fonts/Lato-${face}.ttf COPYONLY)
endforeach()

add_custom_target(generated)
