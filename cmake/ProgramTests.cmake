# Every program started as a user starts it: --version and --help answered
# without a display, and each window opened and closed (close box, menus)
# through the start-up helper's LAB_TEST_STEPS hook, ending with exit 0.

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
endfunction()

foreach(_p anglemodunits bandpassamps constellation envdetectors frontend gaincontrol hissbench interfsim mixerstage receivertests rfamplifier spurfinder tracking twoportmodel twoportrecast)
  lab_program_cli_tests(${_p})
endforeach()

set(_student "set:TextSurname=Иванов\\;set:TextFirstName=Иван\\;set:TextPatronymic=Иванович\\;set:TextGroup=РТ-11\\;click:CmdNewWork")

lab_program_close_test(bandpassamps title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(bandpassamps title_exit "trigger:mnuВых")
lab_program_close_test(bandpassamps registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(bandpassamps bench_exit "click:CmdДальше\\;${_student}\\;click:Picture23\\;click:Picture9\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;trigger:mnuВыход")
lab_program_close_test(bandpassamps bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")

lab_program_close_test(rfamplifier title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(rfamplifier title_exit "trigger:mnuВых")
lab_program_close_test(rfamplifier registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(rfamplifier bench_exit "click:CmdДальше\\;${_student}\\;click:Picture36\\;click:Picture38\\;click:Picture35\\;trigger:MnuЭтап(1)\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;click:Picture51\\;trigger:mnuВыход")
lab_program_close_test(rfamplifier bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
# The report form from "Таблица 3" at the start set-up: an entry, the
# finalisation, back to the bench, "Посмотреть отчёт", the save, the close box
# back to the bench; its "Выход"; its "На регистрационную форму".
lab_program_close_test(rfamplifier report_titlebar "click:CmdДальше\\;${_student}\\;click:Picture36\\;click:Command(3)\\;fixed:FrmОтчет\\;set:Text_Fo_B4_E(2)=617\\;click:Check1(3)\\;click:Command1\\;click:Command1\\;trigger:MnuСохр\\;close:FrmОтчет\\;trigger:mnuВыход")
lab_program_close_test(rfamplifier report_exit "click:CmdДальше\\;${_student}\\;click:Picture36\\;click:Command(3)\\;trigger:mnuOK")
lab_program_close_test(rfamplifier report_registration "click:CmdДальше\\;${_student}\\;click:Picture36\\;click:Command(2)\\;trigger:MnuRet\\;fixed:FrmRegistration\\;close:FrmRegistration")

lab_program_close_test(envdetectors title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(envdetectors title_exit "trigger:mnuВых")
lab_program_close_test(envdetectors registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(envdetectors bench_exit "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;click:Pictures72\\;click:Pictures11\\;click:Pictures21\\;trigger:MnuОсциллограф\\;click:LblTurn1\\;click:Pictures91\\;click:LabelHigh(1)\\;trigger:MnuИНИ\\;trigger:MnuЦифровой\\;click:LabelDigVoltmeter(1)\\;trigger:MnuЭтап(3)\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;click:Pictures71\\;trigger:mnuВыход")
lab_program_close_test(envdetectors bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
lab_program_close_test(envdetectors report_entry "click:CmdДальше\\;${_student}\\;click:Pictures72\\;click:Command(9)\\;fixed:FrmОтчет\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command4\\;fixed:FrmОтчет2\\;trigger:MnuЧасть\\;fixed:FrmОтчет1\\;close:FrmОтчет1\\;trigger:mnuВыход")
lab_program_close_test(envdetectors report_part_exit "click:CmdДальше\\;${_student}\\;click:Pictures72\\;click:Command(9)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command4\\;close:FrmОтчет2\\;fixed:FormResearch\\;click:Command3\\;trigger:mnuOK")

lab_program_close_test(gaincontrol title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(gaincontrol title_exit "trigger:mnuВых")
lab_program_close_test(gaincontrol registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(gaincontrol bench_exit "click:CmdДальше\\;${_student}\\;click:Pictures31\\;click:Pictures51\\;click:Picture4\\;click:LabelVoltmeter(3)\\;click:LabelAtt(5)\\;trigger:MnuИНИ\\;trigger:MnuЭтап(1)\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;click:Picture3\\;trigger:mnuВыход")
lab_program_close_test(gaincontrol bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
lab_program_close_test(gaincontrol report_entry "click:CmdДальше\\;${_student}\\;click:Picture4\\;click:Pictures21\\;click:Pictures31\\;click:Pictures51\\;click:Command(1)\\;fixed:FrmОтчет\\;close:FrmОтчет\\;trigger:mnuВыход")
lab_program_close_test(gaincontrol report_parts "click:CmdДальше\\;${_student}\\;click:Picture4\\;click:Pictures21\\;click:Pictures31\\;click:Pictures51\\;click:Command(2)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command3\\;trigger:Mnu2Часть\\;close:FrmОтчет1\\;click:Picture3\\;trigger:mnuВыход")

lab_program_close_test(constellation titlebar "fixed:Form1\\;close:Form1")

lab_program_close_test(frontend title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(frontend title_exit "trigger:mnuВых")
lab_program_close_test(frontend registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(frontend bench_exit "click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;trigger:mnuВыход")
lab_program_close_test(frontend bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
lab_program_close_test(frontend report_part1 "click:CmdДальше\\;${_student}\\;click:Picture30\\;click:Picture40\\;click:Picture39\\;click:Command(1)\\;fixed:FrmОтчет\\;close:FrmОтчет\\;trigger:mnuВыход")
lab_program_close_test(frontend report_part2 "click:CmdДальше\\;${_student}\\;click:Picture30\\;click:Picture40\\;click:Picture39\\;click:Picture41\\;click:Command(6)\\;fixed:FrmОтчет1\\;close:FrmОтчет1\\;trigger:mnuВыход")

lab_program_close_test(hissbench registration_titlebar "fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(hissbench bench_exit "${_student}\\;trigger:Mnu1\\;close:HelpWindow\\;trigger:Mnu2\\;close:FrmAbout\\;trigger:Mnu5")
lab_program_close_test(hissbench bench_titlebar "${_student}\\;fixed:FormResearch\\;close:FormResearch")

lab_program_close_test(spurfinder exit "trigger:Nhelp2\\;close:FrmAbout\\;trigger:Nhelp\\;close:HelpWindow\\;trigger:NF\\;close:Form1\\;trigger:NF\\;trigger:NReturn\\;trigger:NВыход")
lab_program_close_test(spurfinder titlebar "trigger:NF\\;trigger:NReturn\\;close:Form2")
lab_program_close_test(spurfinder second_window "fixed:Form2\\;trigger:NF\\;fixed:Form1\\;close:Form1\\;close:Form2")

lab_program_close_test(interfsim title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(interfsim registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(interfsim bench_exit "click:CmdДальше\\;${_student}\\;trigger:mnu23\\;trigger:mnu28\\;trigger:mnu24\\;trigger:Mnu11\\;click:Command4\\;click:Command2\\;click:Command5\\;click:GraphicsModeSwitch\\;click:GraphicsModeSwitch\\;trigger:h1\\;close:HelpWindow\\;trigger:h2\\;close:FrmAbout\\;trigger:mnu2")
lab_program_close_test(interfsim bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")

lab_program_close_test(tracking exit "trigger:Mnu1\\;close:HelpWindow\\;trigger:Mnu2\\;close:FrmAbout\\;trigger:Mnu4")
lab_program_close_test(tracking titlebar "fixed:Form1\\;close:Form1")

lab_program_close_test(twoportmodel titlebar "fixed:Form1\\;trigger:About\\;fixed:Form2\\;close:Form2\\;trigger:Model\\;fixed:Form3\\;close:Form3\\;close:Form1")
lab_program_close_test(twoportmodel exit "trigger:About\\;trigger:Model\\;trigger:Out")

lab_program_close_test(twoportrecast titlebar "fixed:Form1\\;click:Command3\\;fixed:Form2\\;close:Form2\\;click:Command5\\;close:Form2\\;close:Form1")
lab_program_close_test(twoportrecast help_left_open "click:Command3\\;close:Form1")

lab_program_close_test(receivertests title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(receivertests title_exit "trigger:mnuВых")
lab_program_close_test(receivertests registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(receivertests setup_exit "click:CmdДальше\\;${_student}\\;fixed:FrmMain\\;trigger:Mnu3\\;trigger:Mnu2\\;click:CmdNext\\;click:ImgDevice(1)\\;click:PicTable\\;trigger:Mnu1")
lab_program_close_test(receivertests setup_titlebar "click:CmdДальше\\;${_student}\\;close:FrmMain")
lab_program_close_test(mixerstage title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(mixerstage title_exit "trigger:mnuВых")
lab_program_close_test(mixerstage registration_titlebar "click:CmdДальше\\;fixed:FrmRegistration\\;close:FrmRegistration")
lab_program_close_test(mixerstage bench_exit "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;click:SA3_2\\;click:Command(1)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command4\\;trigger:MnuЧасть2\\;trigger:MnuExp\\;trigger:MnuЭтап(2)\\;trigger:MnuОсциллограф\\;click:LblTurn1\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;trigger:mnuВыход")
lab_program_close_test(mixerstage bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
lab_program_close_test(mixerstage part_titlebar "click:CmdДальше\\;${_student}\\;click:SA3_2\\;click:Command(2)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command3\\;fixed:FrmОтчет2\\;close:FrmОтчет2\\;close:FormResearch")
lab_program_close_test(anglemodunits title_titlebar "fixed:FrmBegin\\;trigger:MnuAbout\\;fixed:FrmAbout\\;close:FrmAbout\\;trigger:mnuЛит\\;close:FrmBegin")
lab_program_close_test(anglemodunits title_exit "trigger:mnuВых")
lab_program_close_test(anglemodunits bench_exit "click:CmdДальше\\;${_student}\\;click:PicSA3_2\\;click:PicSA1_1\\;trigger:MnuОсциллограф\\;click:LblTurn1\\;trigger:MnuАнализатор2\\;click:LblTurn2\\;trigger:MnuАнализатор\\;trigger:MnuЭтап3\\;trigger:MnuСправка\\;close:HelpWindow\\;trigger:MnuПрограмма\\;close:FrmAbout\\;trigger:mnuВыход")
lab_program_close_test(anglemodunits bench_titlebar "click:CmdДальше\\;${_student}\\;fixed:FormResearch\\;close:FormResearch")
lab_program_close_test(anglemodunits report_part1 "click:CmdДальше\\;${_student}\\;click:PicSA3_2\\;click:Command(1)\\;trigger:MnuФин\\;click:Command1\\;fixed:FrmОтчет1\\;trigger:MnuОтчет2\\;close:FrmОтчет2\\;trigger:mnuВыход")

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

set(_about "trigger:MnuAbout\\;close:FrmAbout")
lab_form_walk_test(frontend "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:Picture30\\;click:Picture40\\;click:Picture39\\;click:Command(1)\\;close:FrmОтчет\\;click:Picture41\\;click:Command(6)\\;close:FrmОтчет1\\;trigger:mnuВыход")
lab_form_walk_test(bandpassamps "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:Picture23\\;click:Picture9\\;click:Picture10\\;click:Command(6)\\;close:FrmОтчет1\\;trigger:mnuВыход")
lab_form_walk_test(rfamplifier "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:Picture36\\;click:Command(3)\\;close:FrmОтчет\\;trigger:mnuВыход")
lab_form_walk_test(gaincontrol "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:Picture4\\;click:Pictures21\\;click:Pictures31\\;click:Pictures51\\;click:Command(2)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command3\\;trigger:Mnu2Часть\\;close:FrmОтчет1\\;click:Picture3\\;trigger:mnuВыход")
lab_form_walk_test(envdetectors "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:Pictures72\\;click:Command(9)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command4\\;trigger:MnuЧасть\\;close:FrmОтчет1\\;trigger:mnuВыход")
lab_form_walk_test(mixerstage "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:SA3_2\\;click:Command(1)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command4\\;trigger:MnuЧасть2\\;trigger:MnuExp\\;trigger:mnuВыход")
lab_form_walk_test(anglemodunits "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:MnuСправка\\;close:HelpWindow\\;click:PicSA3_2\\;click:Command(1)\\;trigger:MnuФин\\;click:Command1\\;trigger:MnuОтчет2\\;close:FrmОтчет2\\;trigger:mnuВыход")
lab_form_walk_test(receivertests "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:Mnu3\\;trigger:Mnu2\\;click:CmdNext\\;click:ImgDevice(1)\\;click:PicTable\\;trigger:Mnu1" 1024x768 1920x1080)
lab_form_walk_test(hissbench "${_student}\\;trigger:Mnu1\\;close:HelpWindow\\;trigger:Mnu2\\;close:FrmAbout\\;trigger:Mnu5")
lab_form_walk_test(interfsim "${_about}\\;click:CmdДальше\\;${_student}\\;trigger:h1\\;close:HelpWindow\\;trigger:h2\\;close:FrmAbout\\;trigger:mnu2")
lab_form_walk_test(spurfinder "trigger:Nhelp2\\;close:FrmAbout\\;trigger:Nhelp\\;close:HelpWindow\\;trigger:NF\\;trigger:NReturn\\;trigger:NВыход")
lab_form_walk_test(tracking "trigger:Mnu1\\;close:HelpWindow\\;trigger:Mnu2\\;close:FrmAbout\\;trigger:Mnu4")
lab_form_walk_test(twoportmodel "trigger:About\\;close:Form2\\;trigger:Model\\;close:Form3\\;trigger:Out")
lab_form_walk_test(twoportrecast "click:Command3\\;close:Form2\\;close:Form1")
lab_form_walk_test(constellation "close:Form1")
