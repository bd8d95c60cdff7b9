# Sanitizer and fuzzing builds of the whole suite.
#
#   -DLAB_SANITIZE=address,undefined   (or thread, or any list -fsanitize takes)
#     compiles and links every target with the sanitizers; every failure is
#     fatal, so a test that meets one fails.  ctest runs with the options and
#     suppressions of cmake/sanitize/ (the environment of the caller wins).
#   -DLAB_FUZZ=ON  (clang only)
#     adds the libFuzzer targets of fuzz/; `cmake --build B --target lab_fuzz`.

set(LAB_SANITIZE "" CACHE STRING
  "Sanitizers for every target, as -fsanitize takes them: address,undefined or thread")
option(LAB_FUZZ "libFuzzer targets of the record readers and the validator (clang)" OFF)

set(_lab_san_dir ${CMAKE_CURRENT_LIST_DIR}/sanitize)
set(_lab_san ${LAB_SANITIZE})
if(LAB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LAB_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT _lab_san)
    set(_lab_san address,undefined)
  endif()
  # Coverage for libFuzzer in everything; only the fuzz targets get its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(_lab_san)
  string(REPLACE "," ";" _lab_san_list "${_lab_san}")
  if("thread" IN_LIST _lab_san_list AND ("address" IN_LIST _lab_san_list OR "leak" IN_LIST _lab_san_list))
    message(FATAL_ERROR "LAB_SANITIZE: thread cannot be combined with address or leak")
  endif()
  set(_lab_san_flags -fsanitize=${_lab_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${_lab_san_flags})
  add_link_options(${_lab_san_flags})
  message(STATUS "Sanitizers: ${_lab_san}")

  # The runtime options for ctest: a file ctest reads before it runs the tests.
  set(_env_file ${CMAKE_BINARY_DIR}/LabSanitizeEnvironment.cmake)
  file(WRITE ${_env_file} "# Written by cmake/Sanitize.cmake.\n")
  foreach(_pair
      "ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:detect_leaks=1:suppressions=${_lab_san_dir}/asan.supp"
      "LSAN_OPTIONS=suppressions=${_lab_san_dir}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${_lab_san_dir}/ubsan.supp"
      "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${_lab_san_dir}/tsan.supp")
    string(FIND "${_pair}" "=" _eq)
    string(SUBSTRING "${_pair}" 0 ${_eq} _name)
    math(EXPR _eq "${_eq} + 1")
    string(SUBSTRING "${_pair}" ${_eq} -1 _value)
    file(APPEND ${_env_file} "if(NOT DEFINED ENV{${_name}})\n  set(ENV{${_name}} \"${_value}\")\nendif()\n")
  endforeach()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${_env_file})
endif()
