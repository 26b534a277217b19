# Helpers shared by every subsystem folder: one static library per folder,
# one GoogleTest executable per folder's tests/.

set(ZK_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

# The headers every library includes most; compiled once per library.
set(ZK_PCH_HEADERS
  <QtCore/QString>
  <QtCore/QByteArray>
  <QtCore/QList>
  <QtCore/QObject>
  <memory>
  <vector>
  <functional>
  <cstdint>
)

# zk_library(<name> SOURCES ... [DEPS ...])
function(zk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${ZK_PCH_HEADERS})
endfunction()

# zk_tests(<name> SOURCES ... [DEPS ...]): a test executable run by CTest
# under the offscreen platform, German locale and a temporary HOME.
function(zk_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
  target_link_libraries(${name} PRIVATE zk_testing ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${ZK_PCH_HEADERS} <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zk_bench(<name> SOURCES ... [DEPS ...]): a benchmark program, built with the
# project and run by hand; it prints ours, the bare reference and the ratio.
function(zk_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
