# Runs the bot on one script in a fresh data folder. Lines of the script that start with "#!"
# give the bot's options ("#! --scene Testbed"), the exit code it must end with ("#! exit 3"), or
# "#! drawn": the bot then draws every frame into an offscreen window and its screenshots are real
# (paths in the script are taken inside the run's folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} directives REGEX "^#!")
set(args "")
set(expected 0)
set(mode --headless)
foreach(line ${directives})
  string(REGEX REPLACE "^#! *" "" line "${line}")
  if(line MATCHES "^exit ([0-9]+)$")
    set(expected ${CMAKE_MATCH_1})
  elseif(line STREQUAL "drawn")
    set(mode "")
    # The GL driver's own allocations outlive its unloading at exit; they are not ours.
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
    set(ENV{SDL_VIDEODRIVER} "offscreen")
    set(ENV{ALSOFT_DRIVERS} "null")
  else()
    separate_arguments(more UNIX_COMMAND "${line}")
    list(APPEND args ${more})
  endif()
endforeach()
execute_process(
  COMMAND ${BOT} ${mode} --script ${SCRIPT} --data-dir ${WORK}/data --trace ${WORK}/trace.jsonl ${args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL expected)
  message(FATAL_ERROR "bot exited with ${rc}, not ${expected}, on ${SCRIPT}")
endif()
if(NOT EXISTS ${WORK}/trace.jsonl)
  message(FATAL_ERROR "the bot wrote no trace")
endif()
