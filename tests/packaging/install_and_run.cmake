# Installs the build into a fresh prefix and starts the installed game headless for a second from
# a folder that has nothing of the game in it: it must find its resources in the prefix.
# -DBUILD=<build tree> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(file games/blaster-arcade share/applications/blaster-arcade.desktop
        share/icons/hicolor/48x48/apps/blaster-arcade.png share/icons/hicolor/256x256/apps/blaster-arcade.png
        share/games/blaster-arcade/resources/Languages/local_en
        share/games/blaster-arcade/resources/fonts/LICENSE share/doc/blaster-arcade/copyright
        share/doc/blaster-arcade/changelog.gz)
  if(NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
unset(ENV{BLASTER_RESOURCES})
execute_process(
  COMMAND ${WORK}/prefix/games/blaster-arcade --headless --seconds 1 --data-dir ${WORK}/data
  WORKING_DIRECTORY ${WORK}/elsewhere
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}:\n${err}")
endif()
if(NOT err MATCHES "resources from ${WORK}/prefix/share/games/blaster-arcade/resources")
  message(FATAL_ERROR "the installed game did not read its installed resources:\n${err}")
endif()
execute_process(COMMAND ${WORK}/prefix/games/blaster-arcade --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^blaster-arcade [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "--version printed '${version}'")
endif()
