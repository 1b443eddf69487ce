# Run by cpack on the staged package tree: strips the programs as Debian's own packaging does,
# debugging symbols and the compiler's notes alike.
foreach(program IN LISTS CPACK_GRIDON_PROGRAMS)
  set(path ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${program})
  execute_process(
    COMMAND ${CPACK_GRIDON_STRIP} --remove-section=.comment --remove-section=.note ${path}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not strip ${path}")
  endif()
endforeach()
