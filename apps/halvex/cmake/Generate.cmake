# Writes what `PROGRAM --generate WHAT` prints into OUTPUT (cmake -P, at build time).
execute_process(COMMAND "${PROGRAM}" --generate "${WHAT}" OUTPUT_FILE "${OUTPUT}.new" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --generate ${WHAT} failed: ${result}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
