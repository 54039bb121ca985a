# Writes what `PROGRAM --generate WHAT` prints into OUTPUT (cmake -P, at build time).
execute_process(COMMAND "${PROGRAM}" --generate "${WHAT}" OUTPUT_FILE "${OUTPUT}.new" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --generate ${WHAT} failed: ${result}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
# Manual pages are installed compressed, as man finds them.
if(WHAT STREQUAL manual)
  file(ARCHIVE_CREATE OUTPUT "${OUTPUT}.gz" PATHS "${OUTPUT}" FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9
       MTIME 0)
endif()
