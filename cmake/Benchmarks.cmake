find_package(benchmark REQUIRED)

file(GLOB benchmark_sources CONFIGURE_DEPENDS benchmarks/*.cpp)
yard_executable(benchmarks SOURCES ${benchmark_sources}
  LIBRARIES playtesting benchmark::benchmark_main PkgConfig::Sdl)

# For benchmarks/whole-process.
add_executable(bare-window benchmarks/process/BareWindow.cpp)
target_link_libraries(bare-window PRIVATE PkgConfig::Sdl)
add_library(frame-log MODULE benchmarks/process/FrameLog.cpp)

# Speed is never asserted: these show that the benchmarks run, and that steps do not allocate.
add_test(NAME Benchmarks.FramesRun
         COMMAND benchmarks --benchmark_filter=Frame|Load --benchmark_min_time=0.001)
if(NOT YARD_SANITIZE)
  add_test(NAME Benchmarks.StepsDoNotAllocate COMMAND benchmarks --benchmark_filter=Step/)
  set_tests_properties(Benchmarks.StepsDoNotAllocate PROPERTIES
    PASS_REGULAR_EXPRESSION "DuelStep[^\n]*allocationsPerStep=0 .*SurvivalStep[^\n]*allocationsPerStep=0 ")
endif()
