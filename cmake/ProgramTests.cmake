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
lab_program_close_test(gaincontrol report_parts "click:CmdДальше\\;${_student}\\;click:Picture4\\;click:Pictures21\\;click:Pictures31\\;click:Pictures51\\;click:Command(2)\\;trigger:MnuФин\\;trigger:MnuВерн\\;click:Command3\\;fixed:FrmОтчет2\\;trigger:Mnu2Часть\\;fixed:FrmОтчет1\\;close:FrmОтчет1\\;click:Picture3\\;trigger:mnuВыход")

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

# Message boxes a student raises at the bench, real and closed one by one
# (by the title bar where a box has one button): the program goes on to every
# later step and ends only through the script's exit.
lab_program_close_test(interfsim training "click:CmdДальше\\;${_student}\\;boxes:real\\;trigger:mnu23\\;box:OK\\;box:close\\;trigger:mnu28\\;trigger:mnu27\\;trigger:mnu25\\;trigger:mnu24\\;trigger:h2\\;close:FrmAbout\\;trigger:mnu2")
lab_program_close_test(interfsim stage_save "click:CmdДальше\\;${_student}\\;boxes:real\\;trigger:Mnu11\\;box:OK\\;click:Command4\\;box:OK\\;trigger:h2\\;close:FrmAbout\\;trigger:mnu2")
# A typed letter over the selected Fмин: two messages, then the box holds its
# value again; a paste into each of the first three boxes: one message each.
lab_program_close_test(interfsim validation "click:CmdДальше\\;${_student}\\;boxes:real\\;type:Text1=а\\;box:OK\\;box:close\\;expect:Text1= 100\\;paste:Text1=абв\\;box:OK\\;expect:Text1= 100\\;paste:Text2=абв\\;box:close\\;expect:Text2=1100\\;paste:Text3=абв\\;box:OK\\;expect:Text3=10\\;trigger:h2\\;close:FrmAbout\\;trigger:mnu2")
lab_program_close_test(constellation data_length "set:Text2=1e3x\\;click:Command1\\;set:Text2=1e3\\;click:Command1\\;close:Form1")
lab_program_close_test(twoportmodel entries "set:Text1=700abc\\;click:Command1\\;set:Text1=0\\;click:Command1\\;set:Text1=1e3\\;click:Command1\\;trigger:Out")
lab_program_close_test(twoportrecast entries "type:Text13=x\\;paste:Text14=абв\\;set:Text18=0\\;click:Command1\\;close:Form1")
lab_program_close_test(spurfinder entries "type:Text1=x\\;type:Text3=12\\;paste:Text1=абв\\;type:Text1=1.5\\;expect:Text1=1\\;trigger:NВыход")
lab_program_close_test(hissbench picture "${_student}\\;trigger:Mnu3\\;trigger:Mnu3\\;trigger:Mnu5")
lab_program_close_test(tracking sliders "click:Option4(4)\\;slide:HScroll2=49\\;slide:HScroll6=50\\;slide:HScroll6=51\\;slide:HScroll6=300\\;slide:HScroll10=0\\;slide:HScroll10=500\\;trigger:Mnu4")

lab_program_box_tests(bandpassamps title_titlebar title_exit bench_exit bench_titlebar)
lab_program_box_tests(rfamplifier title_titlebar bench_exit report_titlebar report_exit report_registration)
lab_program_box_tests(envdetectors title_titlebar bench_exit report_entry report_part_exit)
lab_program_box_tests(gaincontrol title_titlebar bench_exit report_entry report_parts)
lab_program_box_tests(constellation data_length)
lab_program_box_tests(frontend title_titlebar bench_exit report_part1 report_part2)
lab_program_box_tests(hissbench bench_exit bench_titlebar picture)
lab_program_box_tests(spurfinder exit entries)
lab_program_box_tests(interfsim title_titlebar bench_exit bench_titlebar)
lab_program_box_tests(tracking exit sliders)
lab_program_box_tests(twoportmodel exit entries)
lab_program_box_tests(twoportrecast titlebar entries)
lab_program_box_tests(receivertests title_titlebar setup_exit)
lab_program_box_tests(mixerstage title_titlebar bench_exit part_titlebar)
lab_program_box_tests(anglemodunits title_titlebar bench_exit report_part1)
