# The rules core (util up to game), the renderer and the tools link Qt Core,
# Gui and Svg only. wf_check_widget_free(TARGET...) stops the configuration
# when Qt Widgets, or a library built on it, is among what a target links,
# directly or through the libraries it links.

function(_wf_link_closure target result)
  set(seen ${${result}})
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    # Static libraries list their private dependencies as $<LINK_ONLY:x>.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    get_target_property(type ${item} TYPE)
    get_target_property(imported ${item} IMPORTED)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

function(wf_check_widget_free)
  foreach(target IN LISTS ARGN)
    set(closure "")
    _wf_link_closure(${target} closure)
    foreach(forbidden Qt6::Widgets Qt::Widgets wf_platform_widgets wf_game_dialogs wf_app)
      if(forbidden IN_LIST closure)
        message(FATAL_ERROR "${target} must not link ${forbidden}: the rules core, the renderer and "
                            "crgtool stay free of Qt Widgets (only src/game/dialogs and src/app use them)")
      endif()
    endforeach()
  endforeach()
endfunction()
