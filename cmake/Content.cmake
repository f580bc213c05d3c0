# Bakes a folder of sources into <build folder>/<name>. `bake` skips what is up to date. Any more
# arguments go to `bake`.
function(yard_content name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
  set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bake ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${name} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${PROJECT_BINARY_DIR}/${name}
            -P ${PROJECT_SOURCE_DIR}/cmake/Manifest.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake ${sources}
    COMMENT "Baking ${folder}")
  add_custom_target(bake-${name} ALL DEPENDS ${stamp})
endfunction()

yard_content(content assets ${PROJECT_BINARY_DIR}/icons ${YARD_APP_ID})
yard_content(test-content tests/content)
