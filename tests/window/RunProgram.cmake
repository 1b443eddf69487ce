# Runs PROGRAM with ARGS (a ;-list) and checks its exit status and what it printed:
#   cmake -DPROGRAM=... -DARGS=... -DSTATUS=0 -DSTDOUT=regex -DSTDERR=regex -P RunProgram.cmake
# Each stream's lines are joined with "|" before the match; the regex EMPTY asks for nothing.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 30)
set(report "status ${status}\n--- stdout\n${out}--- stderr\n${err}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "expected status ${STATUS}, got ${report}")
endif()
function(check name text regex)
  string(REPLACE "\n" "|" joined "${text}")
  if(regex STREQUAL "EMPTY")
    if(NOT joined STREQUAL "")
      message(FATAL_ERROR "expected nothing on ${name}, got ${report}")
    endif()
  elseif(NOT joined MATCHES "${regex}")
    message(FATAL_ERROR "${name} does not match '${regex}': ${report}")
  endif()
endfunction()
check(stdout "${out}" "${STDOUT}")
check(stderr "${err}" "${STDERR}")
