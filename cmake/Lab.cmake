# Helpers shared by every library, program, test and benchmark of the suite.

set(LAB_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(LAB_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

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

# lab_add_ngspice_bench(NAME SOURCE src LIBS ... DEFINES ...): a benchmark
# that runs a model side by side with an in-process libngspice
# (platform/testsupport/spice/), built only where libngspice's header and
# library are found (Debian libngspice0-dev); run by hand.
function(lab_add_ngspice_bench name)
  cmake_parse_arguments(A "" "SOURCE" "LIBS;DEFINES" ${ARGN})
  find_path(NGSPICE_INCLUDE_DIR ngspice/sharedspice.h)
  find_library(NGSPICE_LIBRARY ngspice)
  if(NOT (NGSPICE_INCLUDE_DIR AND EXISTS "${NGSPICE_INCLUDE_DIR}/ngspice/sharedspice.h" AND EXISTS "${NGSPICE_LIBRARY}"
          AND TARGET benchmark::benchmark))
    message(STATUS "libngspice not found: ${name} (model against ngspice) is not built")
    return()
  endif()
  add_executable(${name} ${A_SOURCE})
  target_include_directories(${name} PRIVATE ${NGSPICE_INCLUDE_DIR} ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE ${A_DEFINES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} ${NGSPICE_LIBRARY} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# lab_add_assets(NAME ROOT DEST): target NAME_assets copies ROOT/common and
# ROOT/NAME into DEST, one build step per file that depends on its source, so
# an edited picture, help page or sound reaches the copy at the next build.
# A file of NAME wins over one of the same path in common; a file added to
# either folder is picked up at the next build (the glob is re-checked).
function(lab_add_assets name root dest)
  set(_outs)
  set(_seen)
  foreach(_a ${name} common)
    set(_dir ${root}/${_a})
    if(NOT IS_DIRECTORY ${_dir})
      continue()
    endif()
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS RELATIVE ${_dir} ${_dir}/*)
    list(SORT _files)
    foreach(_r ${_files})
      if(_r IN_LIST _seen)
        continue()
      endif()
      list(APPEND _seen ${_r})
      add_custom_command(OUTPUT ${dest}/${_r}
        COMMAND ${CMAKE_COMMAND} -E copy ${_dir}/${_r} ${dest}/${_r}
        DEPENDS ${_dir}/${_r}
        COMMENT "Asset ${name}/${_r}"
        VERBATIM)
      list(APPEND _outs ${dest}/${_r})
    endforeach()
  endforeach()
  add_custom_target(${name}_assets ALL DEPENDS ${_outs})
endfunction()

# The installed layout: launchers in bin/, binaries and the tone libraries in
# lib/radio-trainers/, assets in share/radio-trainers/NAME/ (found from the
# binary as ../../share/radio-trainers/NAME), desktop files, icons and
# metainfo in share/.
set(LAB_INSTALL_BINDIR lib/radio-trainers)
set(LAB_INSTALL_ASSETDIR ${CMAKE_INSTALL_DATADIR}/radio-trainers)
set(LAB_APP_ID_PREFIX ru.radiotrainers)

# lab_add_trainer(NAME SOURCES ... LIBS ... [TITLE "..."] [TITLE_EN "..."]
# [COMMENT "..."] [SUMMARY_EN "..."]): a program of the suite.  It is built
# into bin/NAME/ with assets/common and assets/NAME copied beside it, and
# installed with its assets, a launcher bin/radio-trainers-NAME, a desktop
# file, an icon (assets/icons/NAME.svg) and an AppStream metainfo file.  TITLE is the program's Russian name, COMMENT a
# Russian line of what it is, TITLE_EN and SUMMARY_EN the same in English.
function(lab_add_trainer name)
  cmake_parse_arguments(A "" "TITLE;TITLE_EN;COMMENT;SUMMARY_EN" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON AUTORCC ON
    RUNTIME_OUTPUT_DIRECTORY ${LAB_BIN_DIR}/${name}
    # The tone libraries, loaded by name with dlopen: bin/lib/ in the build
    # tree, beside the binary when installed.
    BUILD_RPATH "$ORIGIN/../lib"
    INSTALL_RPATH "$ORIGIN")
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  lab_add_assets(${name} ${CMAKE_SOURCE_DIR}/assets ${LAB_BIN_DIR}/${name})
  add_dependencies(${name} ${name}_assets)

  foreach(_a common ${name})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${_a})
      install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${_a}/ DESTINATION ${LAB_INSTALL_ASSETDIR}/${name})
    endif()
  endforeach()
  install(TARGETS ${name} RUNTIME DESTINATION ${LAB_INSTALL_BINDIR})
  lab_program_cli_tests(${name})

  if(NOT A_TITLE)
    set(A_TITLE ${name})
  endif()
  if(NOT A_COMMENT)
    set(A_COMMENT "${A_TITLE}")
  endif()
  if(NOT A_TITLE_EN)
    set(A_TITLE_EN "${name}")
  endif()
  if(NOT A_SUMMARY_EN)
    set(A_SUMMARY_EN "Radio receiver laboratory trainer ${name}")
  endif()
  set(_id ${LAB_APP_ID_PREFIX}.${name})
  set(_icon ${CMAKE_SOURCE_DIR}/assets/icons/${name}.svg)
  if(EXISTS ${_icon})
    install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${_id}.svg)
  else()
    message(WARNING "No icon assets/icons/${name}.svg: ${name} is installed without one "
      "(draw it with assets/tools/make_icons.py).")
  endif()
  # The launcher, desktop file and metainfo name the install prefix, known
  # only at install time (cmake --install --prefix P); DESTDIR is left out.
  install(CODE "
    set(LAB_NAME \"${name}\")
    set(LAB_ID \"${_id}\")
    set(LAB_TITLE \"${A_TITLE}\")
    set(LAB_TITLE_EN \"${A_TITLE_EN}\")
    set(LAB_COMMENT \"${A_COMMENT}\")
    set(LAB_SUMMARY_EN \"${A_SUMMARY_EN}\")
    set(LAB_VERSION \"${PROJECT_VERSION}\")
    set(LAB_BINDIR \"${LAB_INSTALL_BINDIR}\")
    set(LAB_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    set(LAB_STAGE \"${CMAKE_CURRENT_BINARY_DIR}/${name}-xdg\")
    include(\"${LAB_CMAKE_DIR}/LabInstallEntry.cmake\")
  ")
endfunction()

# lab_add_program(NAME TITLE "..." [TITLE_EN, COMMENT, SUMMARY_EN "..."]
# MODEL_LIBS ... FORMS_LIBS ... [BENCH_LIBS ...]):
# the usual folder of one program: model/ (a Qt-free library NAME_model),
# forms/ (NAME_forms), main.cpp, tests/ (run beside the program, where its
# assets are) and bench/ (linked with BENCH_LIBS, else with the forms).
function(lab_add_program name)
  cmake_parse_arguments(A "" "TITLE;TITLE_EN;COMMENT;SUMMARY_EN" "MODEL_LIBS;FORMS_LIBS;BENCH_LIBS" ${ARGN})
  set(_d ${CMAKE_CURRENT_SOURCE_DIR})
  lab_add_library(${name}_model ${_d}/model LIBS ${A_MODEL_LIBS})
  set(_libs ${name}_forms ${name}_model ${A_FORMS_LIBS})
  lab_add_library(${name}_forms ${_d}/forms QT LIBS ${name}_model ${A_FORMS_LIBS})
  lab_add_trainer(${name} SOURCES ${_d}/main.cpp LIBS ${_libs} TITLE "${A_TITLE}"
    TITLE_EN "${A_TITLE_EN}" COMMENT "${A_COMMENT}" SUMMARY_EN "${A_SUMMARY_EN}")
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

# lab_add_bare_program_test(NAME STEPS [FOLDER dir] [ENVIRONMENT var=value ...]):
# the program with none of its assets: a copy of the binary in a folder of
# its own (bin/NAME-bare, or FOLDER), started offscreen in it and driven by
# the LAB_TEST_STEPS STEPS; the test NAME_close_without_assets must end by
# itself with exit code 0, and fails on a caught exception ("Ошибка!") or a
# step that finds nothing.  ENVIRONMENT: more variables for the program.
function(lab_add_bare_program_test name steps)
  cmake_parse_arguments(A "" "FOLDER" "ENVIRONMENT" ${ARGN})
  if(NOT TARGET ${name})
    return()
  endif()
  set(_bare ${LAB_BIN_DIR}/${name}-bare)
  if(A_FOLDER)
    set(_bare ${A_FOLDER})
  endif()
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_bare}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> ${_bare}/
    VERBATIM)
  add_test(NAME ${name}_close_without_assets COMMAND ${_bare}/${name} WORKING_DIRECTORY ${_bare})
  set(_env "QT_QPA_PLATFORM=offscreen;HOME=${CMAKE_BINARY_DIR}/test-home;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home")
  foreach(_e IN LISTS A_ENVIRONMENT)
    string(APPEND _env ";${_e}")
  endforeach()
  set_tests_properties(${name}_close_without_assets PROPERTIES
    ENVIRONMENT "${_env};LAB_TEST_STEPS=${steps}"
    FAIL_REGULAR_EXPRESSION "box: Ошибка!;test steps:"
    TIMEOUT 60)
endfunction()

# Each program started, answered and closed as a user does it.
include(${CMAKE_CURRENT_LIST_DIR}/ProgramTests.cmake)
