# The game folders and what each may use: the one place the dependency graph is written down. The
# libraries in src/CMakeLists.txt and the include check (cmake/check_includes.cmake) both read it.
#
# A folder is declared after everything it uses, so the graph cannot have a cycle. Every folder may use
# platform/, and every folder after art/ may use art/. A folder may include the headers of what it uses
# and of what those use in turn; nothing else. platform/ itself knows nothing of the game.

set(VANTREL_LAYERS "")

# vantrel_layer(<folder> [USES <folder>...])
macro(vantrel_layer folder)
  cmake_parse_arguments(_vl "" "" "USES" ${ARGN})
  foreach(_vl_use IN LISTS _vl_USES)
    if(NOT _vl_use IN_LIST VANTREL_LAYERS)
      message(FATAL_ERROR "layers.cmake: ${folder} uses ${_vl_use}, which is not declared before it")
    endif()
  endforeach()
  if(VANTREL_LAYERS AND NOT "${folder}" STREQUAL "art")
    list(PREPEND _vl_USES art)
    list(REMOVE_DUPLICATES _vl_USES)
  endif()
  list(APPEND VANTREL_LAYERS "${folder}")
  string(REPLACE "/" "_" _vl_id "${folder}")
  set(VANTREL_LAYER_USES_${_vl_id} ${_vl_USES})
endmacro()

vantrel_layer(art)  # the palette and the game's art registration
vantrel_layer(audio)
vantrel_layer(effects)
vantrel_layer(camera)
vantrel_layer(ads)
vantrel_layer(ui USES audio ads)  # the element base, menus, buttons and the screen holder
vantrel_layer(tutorial USES ui)
vantrel_layer(level_objects USES audio effects)
vantrel_layer(bow USES level_objects audio tutorial)
vantrel_layer(core USES bow level_objects audio camera tutorial effects ads)
# The scripted hints watch the bow and the game controller.
vantrel_layer(tutorial/scripted USES tutorial bow core ui)
vantrel_layer(items USES core bow ads ui)
vantrel_layer(powerups USES core bow ads ui)
vantrel_layer(services USES items)
vantrel_layer(ui/screens USES ui core items powerups ads services bow audio)
vantrel_layer(editor USES core level_objects)  # the level editor: places, adjusts and saves level objects
# The level solver plays levels through the pointer as a player does: it reads the game state and taps screens.
vantrel_layer(solver USES core bow level_objects powerups ui/screens)

# Everything a folder may include: what it uses, and what those use, transitively.
function(vantrel_layer_reach folder out)
  string(REPLACE "/" "_" id "${folder}")
  set(reach "")
  set(todo ${VANTREL_LAYER_USES_${id}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      string(REPLACE "/" "_" next_id "${next}")
      list(APPEND todo ${VANTREL_LAYER_USES_${next_id}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()
