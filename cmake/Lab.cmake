# Helpers shared by every library, program, test and benchmark of the suite.

set(LAB_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# lab_glob(VAR DIR): the C++ sources of one folder (not recursive).
function(lab_glob var dir)
  file(GLOB _s CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(SORT _s)
  set(${var} ${_s} PARENT_SCOPE)
endfunction()

# lab_add_library(NAME DIR [QT] [LIBS ...]): a static library from every source
# in DIR; QT turns on moc and links Qt Widgets.  Headers are included from the
# repository root: #include "platform/core/VbRuntime.h".
function(lab_add_library name dir)
  cmake_parse_arguments(A "QT" "" "LIBS" ${ARGN})
  lab_glob(_src ${dir})
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    # Nothing compiled yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(A_LIBS)
      target_link_libraries(${name} INTERFACE ${A_LIBS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  endif()
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()

# lab_add_test(NAME DIR [QT] LIBS ... [WORKDIR dir]): one GoogleTest
# executable from every source in DIR, run by CTest with Qt's offscreen
# platform.  QT adds a QApplication that lives for the whole run.
function(lab_add_test name dir)
  cmake_parse_arguments(A "QT" "WORKDIR" "LIBS" ${ARGN})
  lab_glob(_src ${dir})
  if(NOT _src)
    return()
  endif()
  if(A_QT)
    list(APPEND _src ${CMAKE_SOURCE_DIR}/platform/testsupport/QtTestEnvironment.cpp)
    list(APPEND A_LIBS Qt6::Widgets)
  endif()
  add_executable(${name} ${_src})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE LAB_TEST_DATA_DIR="${dir}")
  set(_wd ${CMAKE_CURRENT_BINARY_DIR})
  if(A_WORKDIR)
    set(_wd ${A_WORKDIR})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${A_WORKDIR})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${_wd})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LAB_SOUND=off;HOME=${CMAKE_BINARY_DIR}/test-home;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home"
    TIMEOUT 900)
endfunction()

# lab_add_bench(NAME DIR [QT] LIBS ...): a Google Benchmark executable, built
# by default and run by hand.  QT gives it the shared main that owns the run's
# QApplication (platform/testsupport/BenchMain.cpp).
function(lab_add_bench name dir)
  cmake_parse_arguments(A "QT" "" "LIBS" ${ARGN})
  lab_glob(_src ${dir})
  if(NOT _src)
    return()
  endif()
  if(A_QT)
    add_executable(${name} ${_src} ${CMAKE_SOURCE_DIR}/platform/testsupport/BenchMain.cpp)
    target_link_libraries(${name} PRIVATE ${A_LIBS} Qt6::Widgets benchmark::benchmark)
  else()
    add_executable(${name} ${_src})
    target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  endif()
  # A short run as a test: every benchmark runs and the binary exits cleanly.
  add_test(NAME ${name}_runs COMMAND ${name} --benchmark_min_time=0.001 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name}_runs PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LAB_SOUND=off;HOME=${CMAKE_BINARY_DIR}/test-home;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home"
    TIMEOUT 300)
endfunction()

# lab_add_trainer(NAME SOURCES ... LIBS ... [TITLE "..."]): a program of the
# suite.  It is built into bin/NAME/ with assets/common and assets/NAME copied
# beside it, installed with its assets and a .desktop file.
function(lab_add_trainer name)
  cmake_parse_arguments(A "" "TITLE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${LAB_BIN_DIR}/${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  foreach(_a ${CMAKE_SOURCE_DIR}/assets/common ${CMAKE_SOURCE_DIR}/assets/${name})
    if(EXISTS ${_a})
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${_a} ${LAB_BIN_DIR}/${name}
        VERBATIM)
      install(DIRECTORY ${_a}/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/radio-trainers/${name})
    endif()
  endforeach()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR}/radio-trainers/${name})
  if(NOT A_TITLE)
    set(A_TITLE ${name})
  endif()
  set(_desktop ${CMAKE_CURRENT_BINARY_DIR}/radio-trainers-${name}.desktop)
  file(WRITE ${_desktop}
    "[Desktop Entry]\nType=Application\nName=${A_TITLE}\n"
    "Exec=${CMAKE_INSTALL_FULL_LIBDIR}/radio-trainers/${name}/${name}\n"
    "Path=${CMAKE_INSTALL_FULL_LIBDIR}/radio-trainers/${name}\n"
    "Categories=Education;Science;\nTerminal=false\n")
  install(FILES ${_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endfunction()

# lab_add_program(NAME TITLE "..." MODEL_LIBS ... FORMS_LIBS ... [BENCH_LIBS ...]):
# the usual folder of one program: model/ (a Qt-free library NAME_model),
# forms/ (NAME_forms), main.cpp, tests/ (run beside the program, where its
# assets are) and bench/ (linked with BENCH_LIBS, else with the forms).
function(lab_add_program name)
  cmake_parse_arguments(A "" "TITLE" "MODEL_LIBS;FORMS_LIBS;BENCH_LIBS" ${ARGN})
  set(_d ${CMAKE_CURRENT_SOURCE_DIR})
  lab_add_library(${name}_model ${_d}/model LIBS ${A_MODEL_LIBS})
  set(_libs ${name}_forms ${name}_model ${A_FORMS_LIBS})
  lab_add_library(${name}_forms ${_d}/forms QT LIBS ${name}_model ${A_FORMS_LIBS})
  lab_add_trainer(${name} SOURCES ${_d}/main.cpp LIBS ${_libs} TITLE "${A_TITLE}")
  lab_add_test(${name}_tests ${_d}/tests QT LIBS ${_libs} WORKDIR ${LAB_BIN_DIR}/${name})
  if(TARGET ${name}_tests)
    add_dependencies(${name}_tests ${name})
  endif()
  if(NOT A_BENCH_LIBS)
    # Linked with the forms: the benchmarks may drive them.
    lab_add_bench(${name}_bench ${_d}/bench QT LIBS ${_libs})
  else()
    lab_add_bench(${name}_bench ${_d}/bench LIBS ${A_BENCH_LIBS})
  endif()
endfunction()
