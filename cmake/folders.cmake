# Sets `result` to every source file below `folder`. A new file needs no edit to the build.
function(sources_below result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A static library of `sources` that passes on the libraries named after them.
function(add_folder_library name sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
