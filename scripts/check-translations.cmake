# Fails when a translation file lacks a finished translation of a text the
# sources have, or keeps one they no longer have. The sources are read into
# a copy; the file itself is left as it is (make translations updates it).
#   LUPDATE, SOURCE_DIR, TEXT_DIRS (list), TS_FILES (list), WORK_DIR
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/check-${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${TEXT_DIRS} -locations none -source-language de -target-language en
                          -ts ${copy}
                  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE said)
  if(failed)
    message(FATAL_ERROR "lupdate failed on ${name}: ${said}")
  endif()
  file(STRINGS ${copy} open REGEX "type=\"(unfinished|vanished|obsolete)\"")
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"" lines "${text}")
  list(LENGTH open count)
  if(count GREATER 0)
    string(REPLACE ";" "\n" lines "${lines}")
    message(FATAL_ERROR "${name}: ${count} texts without a finished translation, or no longer in the sources "
                        "(make translations, then translate them in Qt Linguist):\n${lines}")
  endif()
endforeach()
