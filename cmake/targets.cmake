# Sets `result` to the sources under `folder`, leaving out a program's entry point.
function(sources_under folder result)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Makes the library `name` of the folder `name`. The other arguments are what it links, as for target_link_libraries.
function(add_folder_library name)
  sources_under(${name} sources)
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
endfunction()
