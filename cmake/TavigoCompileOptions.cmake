# Compiler settings and helper functions shared by every target of the project.

add_compile_options(-Wall -Wextra -Wpedantic)

find_program(TAVIGO_CCACHE ccache)
if(TAVIGO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${TAVIGO_CCACHE}")
endif()

if(TAVIGO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Registers a GoogleTest executable with CTest under the given labels.
# Usage: tavigo_add_test_executable(NAME <target> LABELS <label>... SOURCES <file>... LIBRARIES <lib>...)
function(tavigo_add_test_executable)
  cmake_parse_arguments(ARG "" "NAME" "LABELS;SOURCES;LIBRARIES" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE
    TAVIGO_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TAVIGO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVIGO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30
    TEST_LIST ${ARG_NAME}_TESTS
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # gtest_discover_tests writes property values unquoted, which splits a list of labels; label the
  # discovered tests from a script of our own that CTest reads after the discovery script.
  set(label_script ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_labels.cmake)
  file(WRITE ${label_script}
    "if(${ARG_NAME}_TESTS)\n"
    "  set_tests_properties(\${${ARG_NAME}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_script})
endfunction()

# The tests of one layer, from the folder tests/<layer>: its own .cpp files form one executable
# labelled <layer>; each sub-folder forms another, labelled <layer> plus the parts of the folder's
# name split at "_" (tests/platform/dbus_root -> labels platform, dbus, root) and linked with the
# test support library (private buses, dbusmock, Xvfb). Sub-folders named "data" are skipped.
# Usage: tavigo_add_layer_tests(<layer> LIBRARIES <lib>...)
function(tavigo_add_layer_tests LAYER)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    tavigo_add_test_executable(NAME tavigo_${LAYER}_tests LABELS ${LAYER} SOURCES ${sources}
      LIBRARIES ${ARG_LIBRARIES} tavigo_test_support)
  endif()
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    get_filename_component(need ${child} NAME)
    if(NOT IS_DIRECTORY ${child} OR need STREQUAL "data")
      continue()
    endif()
    file(GLOB need_sources CONFIGURE_DEPENDS ${child}/*.cpp ${child}/*.h)
    if(need_sources)
      string(REPLACE "_" ";" need_labels ${need})
      tavigo_add_test_executable(NAME tavigo_${LAYER}_${need}_tests LABELS ${LAYER} ${need_labels}
        SOURCES ${need_sources} LIBRARIES ${ARG_LIBRARIES} tavigo_test_support)
    endif()
  endforeach()
endfunction()

# One benchmark executable per .cpp file of bench/<layer>, linked with that layer's library.
function(tavigo_add_layer_benchmarks LAYER)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${LAYER}/*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE tavigo_${LAYER} benchmark::benchmark_main)
    target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
    target_compile_definitions(bench_${name} PRIVATE TAVIGO_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  endforeach()
endfunction()

# One libFuzzer executable per .cpp file of fuzz/<layer>, linked with that layer's library. The
# layer's library gets libFuzzer's coverage instrumentation too: without it the fuzzer sees only its
# own entry point and mutates blindly.
function(tavigo_add_layer_fuzzers LAYER)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${LAYER}/*.cpp)
  if(sources)
    target_compile_options(tavigo_${LAYER} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz_${name} ${source})
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE tavigo_${LAYER})
  endforeach()
endfunction()
