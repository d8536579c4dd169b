# Fails when a core folder includes a folder above it in the layer order.
# Run as: cmake -DCORE_DIR=<src/core> -P check_layers.cmake
#
# Bottom to top. A folder may include itself and the folders before it;
# a nested folder is its own layer (codec/prompts sits below codec).
set(LAYERS
  common
  app
  settings
  codeplug
  codec/prompts
  codec/decoder
  codec
  defaults
  checks
  files
  convert
  link
  editor
  service)

function(layer_of path out)
  # The longest layer that is a prefix of the path's folder wins.
  set(best -1)
  set(best_len 0)
  list(LENGTH LAYERS count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET LAYERS ${i} layer)
    string(LENGTH "${layer}" len)
    if(path MATCHES "^${layer}/" AND len GREATER best_len)
      set(best ${i})
      set(best_len ${len})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp" "${CORE_DIR}/*.def")
set(violations "")
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(own EQUAL -1)
    string(APPEND violations "  ${source}: folder is not in the layer order\n")
    continue()
  endif()
  file(STRINGS "${CORE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
    layer_of("${target}" other)
    if(other EQUAL -1)
      string(APPEND violations "  ${source}: includes \"${target}\", which is in no layer\n")
    elseif(other GREATER own)
      list(GET LAYERS ${own} own_name)
      list(GET LAYERS ${other} other_name)
      string(APPEND violations "  ${source} (${own_name}) includes \"${target}\" (${other_name}, a higher layer)\n")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Core layer order broken:\n${violations}")
endif()
list(LENGTH sources checked)
message(STATUS "Core layer order holds for ${checked} files")
