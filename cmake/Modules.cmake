# Helpers that define the project's libraries, tests and benchmarks.

if(KALVERIN_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KALVERIN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT KALVERIN_SANITIZE STREQUAL "")
  message(FATAL_ERROR "Unknown KALVERIN_SANITIZE value '${KALVERIN_SANITIZE}'")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Secrets.cmake)

configure_file(${PROJECT_SOURCE_DIR}/cmake/build_config.h.in
               ${PROJECT_BINARY_DIR}/generated/build_config.h @ONLY)

function(kalverin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                         -Woverloaded-virtual -Wold-style-cast)
  if(KALVERIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kalverin_module(<name> [DEPS <targets>...])
# A static library of every .cpp in the calling directory. Includes are
# written from the repository root ("engine/text/format.h"); DEPS name the
# libraries of exactly the folders it includes from, all of a lower layer
# (scripts/check-layers).
function(kalverin_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet.\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  kalverin_warnings(${name})
endfunction()

# kalverin_test(<name> [LIBS <targets>...] [LABELS <labels>...])
# One GoogleTest program of every .cpp in the calling directory. Each test
# runs as its own CTest case in a fresh headless environment.
function(kalverin_test name)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock)
  kalverin_warnings(${name})
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/run-isolated)
  set(properties TIMEOUT 300)
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${properties})
endfunction()

# kalverin_bench(<name> [LIBS <targets>...])
function(kalverin_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kalverin_warnings(${name})
endfunction()
