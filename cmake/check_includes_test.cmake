# Runs the include check on small source trees: one that keeps the graph passes, and each wrong include
# fails with a message naming the file, the include and the rule.
cmake_minimum_required(VERSION 3.25)

function(write_tree name)
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 1 ${last} 2)
    math(EXPR j "${i} + 1")
    file(WRITE "${root}/${ARGV${i}}" "${ARGV${j}}\n")
  endforeach()
endfunction()

function(run_check name out_rc out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DVANTREL_SOURCE_DIR=${WORK_DIR}/${name}
                          -DVANTREL_LAYERS_FILE=${VANTREL_LAYERS_FILE} -P ${VANTREL_CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_pass name)
  run_check(${name} rc text)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the check should pass, but said:\n${text}")
  endif()
endfunction()

function(expect_fail name expected)
  run_check(${name} rc text)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the check should fail")
  endif()
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: expected \"${expected}\" in:\n${text}")
  endif()
endfunction()

# Down the graph, through a used folder's own uses, within a folder, and platform: all allowed.
write_tree(allowed
  core/game.cpp "#include \"core/game.h\"\n#include \"bow/bow.h\"\n#include \"effects/pool.h\"\n#include \"platform/log.h\""
  ui/screens/hud.cpp "#include \"ui/ui_screen.h\"\n#include \"audio/sound.h\"\n#include \"items/store.h\""
  level_objects/target.cpp "#include <vector>\n#include \"art/palette.h\"")
expect_pass(allowed)

# Up the graph: the targets would include the game controller.
write_tree(upward level_objects/target.cpp "#include \"audio/sound.h\"\n#include \"core/game_manager.h\"")
expect_fail(upward "src/level_objects/target.cpp: includes \"core/game_manager.h\", but level_objects may use only: art audio effects")

# Sideways, with spaces in the directive, and into a nested folder the outer one may not use.
write_tree(sideways bow/bow.cpp "  #  include \"items/skins.h\"")
expect_fail(sideways "src/bow/bow.cpp: includes \"items/skins.h\", but bow may use only:")
write_tree(nested ui/ui_base.cpp "#include \"ui/screens/ui_game_over.h\"")
expect_fail(nested "src/ui/ui_base.cpp: includes \"ui/screens/ui_game_over.h\", but ui may use only:")

# SDL or Box2D outside platform/, and a folder the graph does not know.
write_tree(engine_headers core/game.cpp "#include <SDL2/SDL.h>")
expect_fail(engine_headers "src/core/game.cpp: includes <SDL2/SDL.h>, but only platform/ may include SDL or Box2D headers")
write_tree(undeclared gadgets/gadget.cpp "#include \"core/game.h\"")
expect_fail(undeclared "src/gadgets/gadget.cpp: its folder is not declared in src/layers.cmake")

# The graph itself refuses a use of a folder declared later, which is what keeps it free of cycles.
file(WRITE "${WORK_DIR}/cycle/layers.cmake" "cmake_minimum_required(VERSION 3.25)\ninclude(${VANTREL_LAYERS_FILE})\nvantrel_layer(first USES last)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -P ${WORK_DIR}/cycle/layers.cmake RESULT_VARIABLE rc ERROR_VARIABLE err)
string(FIND "${err}" "first uses last, which is not declared before it" at)
if(rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "a use of an undeclared folder should fail:\n${err}")
endif()
