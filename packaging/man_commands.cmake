# Writes a help2man include file with the help of every kpps command.
# Called with -DKPPS=<path of kpps> -DOUT=<file>.
execute_process(COMMAND ${KPPS} completion-words OUTPUT_VARIABLE commands COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" commands "${commands}")
set(text "[COMMANDS]\n")
foreach(command IN LISTS commands)
  if(command STREQUAL "" OR command MATCHES "^-")
    continue()
  endif()
  execute_process(COMMAND ${KPPS} ${command} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
  # Lines that roff would take as requests are escaped.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND text ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUT} "${text}")
