# tib_layer(<name> SOURCES <file>... [ABOVE <layer>...] [USES <library>...])
#
# Makes the library tib_<name> from the current folder. A layer is given the headers of the layers
# it stands ABOVE and no others, so an include that points upward or sideways does not compile.
function(tib_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;ABOVE;USES")
    list(TRANSFORM layer_ABOVE PREPEND tib_)

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)

    add_library(tib_${name} STATIC ${layer_SOURCES})
    target_include_directories(tib_${name} PUBLIC ${include_root})
    target_compile_options(tib_${name} PRIVATE -fno-exceptions)
    target_link_libraries(tib_${name} PUBLIC ${layer_ABOVE} PRIVATE ${layer_USES})
endfunction()
