# Runs the bot on one script in a fresh data folder and fails on a non-zero exit.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${BOT} --headless --script ${SCRIPT} --data-dir ${WORK}/data --trace ${WORK}/trace.jsonl
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bot exited with ${rc} on ${SCRIPT}")
endif()
