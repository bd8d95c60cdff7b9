# cmake -DSOURCE_DIR=<repository> -DWORK=<scratch folder> -P bare_program.cmake
#
# A program with no icon and no asset folder: configuring says which icon is
# missing, and the program still builds and installs with its launcher and
# desktop file.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(_src ${WORK}/src)
set(_bin ${WORK}/build)
file(WRITE ${_src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(bare_demo CXX)
include(GNUInstallDirs)
include(${SOURCE_DIR}/cmake/Lab.cmake)
lab_add_trainer(bare SOURCES main.cpp TITLE \"Пустая программа\")
")
file(WRITE ${_src}/main.cpp "int main() { return 0; }\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${_src} -B ${_bin} -G Ninja
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}")
endif()
if(NOT out MATCHES "No icon assets/icons/bare.svg")
  message(FATAL_ERROR "no word of the missing icon:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${_bin} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "build failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${_bin} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}")
endif()
foreach(_f bin/radio-trainers-bare lib/radio-trainers/bare share/applications/ru.radiotrainers.bare.desktop
    share/metainfo/ru.radiotrainers.bare.metainfo.xml)
  if(NOT EXISTS ${WORK}/prefix/${_f})
    message(FATAL_ERROR "${_f} not installed")
  endif()
endforeach()
if(EXISTS ${WORK}/prefix/share/icons)
  message(FATAL_ERROR "an icon was installed from nowhere")
endif()
message(STATUS "no icon, no assets: warned, built and installed")
file(REMOVE_RECURSE ${WORK})
