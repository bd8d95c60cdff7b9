# cmake -DSOURCE_DIR=<repository> -DWORK=<scratch folder> -P assets_follow_sources.cmake
#
# A scratch project copies its assets with lab_add_assets, as every program
# does; then a picture is edited, a sound added and a common file shadowed,
# and each `cmake --build` must bring the copy up to date.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(_src ${WORK}/src)
set(_bin ${WORK}/build)
set(_out ${_bin}/out)

file(WRITE ${_src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(assets_demo NONE)
include(${SOURCE_DIR}/cmake/Lab.cmake)
lab_add_assets(demo \${CMAKE_SOURCE_DIR}/assets ${_out})
")
file(WRITE "${_src}/assets/common/hand.ico" "hand 1")
file(WRITE "${_src}/assets/common/Звуки/click.WAV" "click 1")
file(WRITE "${_src}/assets/demo/pictures/Picture 1.svg" "<svg>1</svg>")
file(WRITE "${_src}/assets/demo/Справка.htm" "help 1")
file(WRITE "${_src}/assets/other/unrelated.txt" "not ours")

function(build step)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${_bin} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${step}: build failed:\n${out}")
  endif()
endfunction()
function(expect step file text)
  if(NOT EXISTS "${_out}/${file}")
    message(FATAL_ERROR "${step}: ${file} was not copied")
  endif()
  file(READ "${_out}/${file}" got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${step}: ${file} holds '${got}', not '${text}'")
  endif()
  message(STATUS "${step}: ${file} = ${text}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${_src} -B ${_bin} -G Ninja RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed")
endif()
build("first build")
expect("first build" "hand.ico" "hand 1")
expect("first build" "Звуки/click.WAV" "click 1")
expect("first build" "pictures/Picture 1.svg" "<svg>1</svg>")
expect("first build" "Справка.htm" "help 1")
if(EXISTS ${_out}/unrelated.txt)
  message(FATAL_ERROR "another program's asset was copied")
endif()

# An edited picture and help page, with nothing relinked.
file(WRITE "${_src}/assets/demo/pictures/Picture 1.svg" "<svg>2</svg>")
file(WRITE "${_src}/assets/common/hand.ico" "hand 2")
build("after an edit")
expect("after an edit" "pictures/Picture 1.svg" "<svg>2</svg>")
expect("after an edit" "hand.ico" "hand 2")
expect("after an edit" "Справка.htm" "help 1")

# A new sound, and the program's own click instead of the common one.
file(WRITE "${_src}/assets/demo/Звуки/tada.WAV" "tada 1")
file(WRITE "${_src}/assets/demo/Звуки/click.WAV" "own click")
build("after adding files")
expect("after adding files" "Звуки/tada.WAV" "tada 1")
expect("after adding files" "Звуки/click.WAV" "own click")

# A common file edited while the program has its own: the program's stays.
file(WRITE "${_src}/assets/common/Звуки/click.WAV" "click 2")
build("after a shadowed edit")
expect("after a shadowed edit" "Звуки/click.WAV" "own click")
file(REMOVE_RECURSE ${WORK})
