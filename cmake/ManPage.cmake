# Writes the manual page of mervatil-cli: the written sections of TEMPLATE, with its synopsis and
# commands taken from the program's own help texts, so that the two never disagree. Run as a
# script:
#   cmake -DCLI=<mervatil-cli> -DTEMPLATE=<file.1.in> -DOUTPUT=<file.1> -P ManPage.cmake
# TEMPLATE holds @VERSION@, @NAME_LINE@, @SYNOPSIS@ and @COMMANDS@ where those go.

function(run_help out)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help failed (${status})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Help text as roff: backslashes and minus signs escaped, no line taken for a request.
function(to_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_help(main)
execute_process(COMMAND ${CLI} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)

# The first line says what the program does; the verbs follow "Subcommands:".
string(REGEX MATCH "^[^\n]*" summary "${main}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")
string(REGEX MATCH "Subcommands:\n(([ ]+[^\n]*\n)*)" block "${main}")
string(REGEX MATCHALL "\n  [a-z]+|^  [a-z]+" verbs "${CMAKE_MATCH_1}")
list(TRANSFORM verbs STRIP)

string(SUBSTRING "${summary}" 0 1 first)
string(TOLOWER "${first}" first)
string(SUBSTRING "${summary}" 1 -1 rest)
to_roff(name_line "${first}${rest}")
to_roff(version_roff "${version}")

set(synopsis "")
set(commands "")
foreach(verb IN LISTS verbs)
  run_help(help ${verb})
  string(REGEX MATCH "Usage: [^\n]*" usage "${help}")
  string(REPLACE "Usage: " "" usage "${usage}")
  to_roff(usage "${usage}")
  string(APPEND synopsis ".B ${usage}\n.br\n")
  to_roff(help "${help}")
  string(APPEND commands ".SS ${verb}\n.nf\n${help}\n.fi\n")
endforeach()
string(APPEND synopsis ".B mervatil\\-cli \\-\\-help\n.br\n.B mervatil\\-cli \\-\\-version")
string(STRIP "${commands}" commands)

file(READ "${TEMPLATE}" page)
string(REPLACE "@VERSION@" "${version_roff}" page "${page}")
string(REPLACE "@NAME_LINE@" "${name_line}" page "${page}")
string(REPLACE "@SYNOPSIS@" "${synopsis}" page "${page}")
string(REPLACE "@COMMANDS@" "${commands}" page "${page}")

file(WRITE "${OUTPUT}.tmp" "${page}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
