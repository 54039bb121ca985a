# Writes what `PROGRAM --generate WHAT` prints into OUTPUT (cmake -P, at build time).
execute_process(COMMAND "${PROGRAM}" --generate "${WHAT}" OUTPUT_FILE "${OUTPUT}.new" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --generate ${WHAT} failed: ${result}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
# Manual pages are installed compressed, as man finds them: gzip -n, without a time stamp or
# name in the header, so that the same page gives the same bytes.
if(WHAT STREQUAL manual)
  find_program(GZIP gzip REQUIRED)
  execute_process(COMMAND "${GZIP}" -9nc "${OUTPUT}" OUTPUT_FILE "${OUTPUT}.gz" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${OUTPUT} failed: ${result}")
  endif()
endif()
