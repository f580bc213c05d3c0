# Components register themselves from their own source files, which a static library would drop as
# unused. So every library here is an object library, and executables take all of its objects.

set(YARD_LAYERS "")

function(yard_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The folder src/<name>, on top of the layers declared so far.
function(yard_layer name)
  cmake_parse_arguments(USES "" "" "PUBLIC;PRIVATE" ${ARGN})
  yard_sources(sources src/${name})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${YARD_LAYERS} ${USES_PUBLIC} PRIVATE ${USES_PRIVATE})
  set(YARD_LAYERS ${YARD_LAYERS} ${name} PARENT_SCOPE)
endfunction()

# A tool's code, on top of all layers. The remaining arguments are the libraries it uses.
function(yard_library name folder)
  yard_sources(sources ${folder})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PUBLIC ${YARD_LAYERS} ${ARGN})
endfunction()

function(yard_executable name)
  cmake_parse_arguments(WITH "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${WITH_SOURCES})
  if(YARD_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${YARD_LAYERS} ${WITH_LIBRARIES})
endfunction()
