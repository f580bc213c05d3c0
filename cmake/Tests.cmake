find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)
enable_testing()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
yard_executable(tests SOURCES ${test_sources}
  LIBRARIES baking playtesting GTest::gmock PkgConfig::Sdl nlohmann_json::nlohmann_json
            PkgConfig::HttpServer OpenSSL::SSL)
target_include_directories(tests PRIVATE tests)
# The game's opens, reads and syncs pass through tests/support/FileFaults.cpp, which can make them
# fail.
target_link_options(tests PRIVATE -Wl,--wrap=open -Wl,--wrap=read -Wl,--wrap=fsync)
# Tests spend their time in the game's code, so their own is compiled for a quick build.
target_compile_options(tests PRIVATE -O0)
set_source_files_properties(tests/support/Folders.cpp PROPERTIES COMPILE_DEFINITIONS
  "YARD_SOURCE_FOLDER=\"${PROJECT_SOURCE_DIR}\";YARD_BUILD_FOLDER=\"${PROJECT_BINARY_DIR}\"")
set(test_environment "")
if(YARD_SANITIZE)
  # The software renderer's worker threads, and the driver's thread that writes its shader cache
  # to the disk, are still about when the leak check runs at exit, and now and then it crashes on
  # them. Drawn on the test's own thread, with no cache, the pictures are the same.
  set(test_environment ENVIRONMENT LP_NUM_THREADS=0
                       ENVIRONMENT_MODIFICATION MESA_SHADER_CACHE_DISABLE=set:true)
endif()
gtest_discover_tests(tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                     PROPERTIES ${test_environment})

if(NOT YARD_SANITIZE)
  add_test(NAME Installation.RunsFromAnywhere
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/runs-from-anywhere ${PROJECT_BINARY_DIR}
                   ${YARD_APP_ID})
  set_tests_properties(Installation.RunsFromAnywhere PROPERTIES TIMEOUT 120)
  add_test(NAME Installation.ShowsOnTheDesktop
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install/shows-on-the-desktop ${PROJECT_BINARY_DIR}
                   ${YARD_APP_ID})
endif()
