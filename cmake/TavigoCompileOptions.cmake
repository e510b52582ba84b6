# Compiler settings shared by every target of the project.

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
    TAVIGO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
