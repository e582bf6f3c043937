# One target for each folder of sources. They are object libraries, so that a program keeps the component types that
# only templates name.

# orvane_layer(NAME FOLDER [ABOVE layers...] [LIBRARIES third-party...])
function(orvane_layer name folder)
    cmake_parse_arguments(ARG "" "" "ABOVE;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LIBRARIES})
        set(closure ${name})
    endif()
    foreach(lower ${ARG_ABOVE})
        list(APPEND closure ${ORVANE_CLOSURE_${lower}})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set(ORVANE_CLOSURE_${name} ${closure} PARENT_SCOPE)
endfunction()

# orvane_program(NAME SOURCES files... LAYERS layers... [LIBRARIES third-party...]) links the layers and all below them.
function(orvane_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LAYERS;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    foreach(layer ${ARG_LAYERS})
        target_link_libraries(${name} PRIVATE ${ORVANE_CLOSURE_${layer}})
    endforeach()
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_LIBRARIES})
endfunction()
