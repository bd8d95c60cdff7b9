# Every program started as a user starts it: --version and --help answered
# without a display (declared for every program by lab_add_trainer), and each
# window opened and closed (close box, menus) through the start-up helper's
# LAB_TEST_STEPS hook, ending with exit 0 (declared in each program's own
# CMakeLists.txt with lab_program_close_test).

# lab_program_cli_tests(NAME): NAME --version and NAME --help on the xcb
# platform with no display, which would fail at once if a window were opened.
function(lab_program_cli_tests name)
  if(NOT TARGET ${name})
    return()
  endif()
  add_test(NAME ${name}_version COMMAND ${name} --version)
  add_test(NAME ${name}_help COMMAND ${name} --help)
  set_tests_properties(${name}_version ${name}_help PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=;WAYLAND_DISPLAY=;HOME=${CMAKE_BINARY_DIR}/test-home"
    TIMEOUT 30)
  set_tests_properties(${name}_version PROPERTIES
    PASS_REGULAR_EXPRESSION "^${name} ${PROJECT_VERSION}\n$")
  set_tests_properties(${name}_help PROPERTIES
    PASS_REGULAR_EXPRESSION "^${name} ${PROJECT_VERSION}: [^\n]+\n[^\n]+\n.*--version.*--help")
endfunction()

# lab_program_close_test(NAME CASE STEPS): NAME started offscreen, driven by
# STEPS, must end by itself with exit code 0; a caught exception ("Ошибка!"),
# a step that finds nothing or a window that can be resized (fixed:) fails it.
function(lab_program_close_test name case steps)
  if(NOT TARGET ${name})
    return()
  endif()
  add_test(NAME ${name}_close_${case} COMMAND ${name}
    WORKING_DIRECTORY ${LAB_BIN_DIR}/${name})
  set_tests_properties(${name}_close_${case} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LAB_SOUND=off;HOME=${CMAKE_BINARY_DIR}/test-home;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home;LAB_TEST_STEPS=${steps}"
    FAIL_REGULAR_EXPRESSION "box: Ошибка!;test steps:"
    TIMEOUT 60)
  set_property(GLOBAL PROPERTY LAB_STEPS_${name}_${case} "${steps}")
endfunction()

# lab_program_box_tests(NAME CASE...): the close tests CASE of NAME again with
# the real message and input boxes, each closed as it comes (boxes:auto): the
# program must go on to every later step and end only through the script's
# own exit, never because a box was closed.
function(lab_program_box_tests name)
  if(NOT TARGET ${name})
    return()
  endif()
  foreach(_case IN LISTS ARGN)
    get_property(_steps GLOBAL PROPERTY LAB_STEPS_${name}_${_case})
    if(NOT _steps)
      message(FATAL_ERROR "no close test ${name} ${_case}")
    endif()
    lab_program_close_test(${name} boxes_${_case} "boxes:auto\\;${_steps}")
  endforeach()
endfunction()

# lab_form_walk_test(NAME STEPS [SIZES...]): NAME driven through its forms by
# STEPS with every window checked against trainers/NAME/tests/forms.table
# (LAB_FORM_WALK, platform/ui/FormWalk.h): offscreen, whose 800 × 600 screen
# is smaller than every bench (each form cut to the screen, its top-left on
# it), and under openbox on Xvfb screens of SIZES (default 1024x768).
function(lab_form_walk_test name steps)
  if(NOT TARGET ${name})
    return()
  endif()
  set(_table ${CMAKE_SOURCE_DIR}/trainers/${name}/tests/forms.table)
  set(_sizes ${ARGN})
  if(NOT _sizes)
    set(_sizes 1024x768)
  endif()
  add_test(NAME ${name}_form_walk COMMAND ${name} WORKING_DIRECTORY ${LAB_BIN_DIR}/${name})
  set_tests_properties(${name}_form_walk PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LAB_SOUND=off;HOME=${CMAKE_BINARY_DIR}/test-home;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-home;LAB_TEST_STEPS=${steps};LAB_FORM_WALK=${_table}"
    FAIL_REGULAR_EXPRESSION "box: Ошибка!;test steps:;form walk:"
    TIMEOUT 60)
  foreach(_s ${_sizes})
    add_test(NAME ${name}_form_walk_openbox_${_s}
      COMMAND ${CMAKE_SOURCE_DIR}/platform/testsupport/form_walk_openbox.sh $<TARGET_FILE:${name}> ${_table} ${_s})
    set_tests_properties(${name}_form_walk_openbox_${_s} PROPERTIES
      ENVIRONMENT "LAB_TEST_STEPS=${steps}"
      FAIL_REGULAR_EXPRESSION "box: Ошибка!;test steps:;form walk:"
      SKIP_RETURN_CODE 77 TIMEOUT 120 RESOURCE_LOCK xvfb RUN_SERIAL TRUE)
  endforeach()
endfunction()

# The registration filled in as a student does it, for the steps of the
# programs' close tests.
set(LAB_STUDENT_STEPS "set:TextSurname=Иванов\\;set:TextFirstName=Иван\\;set:TextPatronymic=Иванович\\;set:TextGroup=РТ-11\\;click:CmdNewWork")
# The about box opened and closed, for the form walks.
set(LAB_ABOUT_STEPS "trigger:MnuAbout\\;close:FrmAbout")
