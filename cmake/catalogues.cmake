# The translations of the interface texts: each po/LANG.po is checked and compiled by
# msgfmt (compile-catalogue.sh) into LANG.mo in generated/catalogues. `msgfmt --check`
# refuses a translation that drops or adds a placeholder (%1, %2, ...) of its Japanese
# text, and the build stops.
#
# tessera_add_catalogues(TARGET) makes TARGET build every .mo and sets TESSERA_CATALOGUES to
# their paths; under Windows it also writes catalogues.rc, which embeds each as RCDATA
# "TEXTS_LANG" (TEXTS_EN), and makes TARGET_resources, an object library of it. A new
# language is a new po/LANG.po: the build picks it up.
find_program(TESSERA_MSGFMT msgfmt REQUIRED)

function(tessera_add_catalogues target)
  set(out ${CMAKE_BINARY_DIR}/generated/catalogues)
  file(GLOB translations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
  list(SORT translations)
  set(catalogues "")
  set(entries "")
  foreach(po ${translations})
    get_filename_component(language ${po} NAME_WE)
    string(TOUPPER ${language} upper)
    set(mo ${out}/${language}.mo)
    add_custom_command(OUTPUT ${mo}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
                       COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compile-catalogue.sh
                               ${TESSERA_MSGFMT} ${po} ${mo}
                       DEPENDS ${po} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/compile-catalogue.sh
                       COMMENT "Compiling the catalogue ${language}.mo"
                       VERBATIM)
    list(APPEND catalogues ${mo})
    string(APPEND entries "TEXTS_${upper} RCDATA \"catalogues/${language}.mo\"\n")
  endforeach()
  add_custom_target(${target} DEPENDS ${catalogues})
  set(TESSERA_CATALOGUES ${catalogues} PARENT_SCOPE)
  if(WIN32)
    set(rc ${out}/catalogues.rc)
    file(CONFIGURE OUTPUT ${rc}
         CONTENT "// The compiled catalogues of po/, one RCDATA resource per language.\n${entries}")
    add_library(${target}_resources OBJECT ${rc})
    target_include_directories(${target}_resources PRIVATE ${CMAKE_BINARY_DIR}/generated)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${catalogues}")
    add_dependencies(${target}_resources ${target})
  endif()
endfunction()
