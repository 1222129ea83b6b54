# The programs as desktop programs: one kx_desktop_program() call per program
# installs it with its desktop entry, icon, AppStream metainfo and manual
# page, and gives the running program its desktop identity. The list of these
# programs (global property KX_DESKTOP_PROGRAMS) feeds the programs' manual
# page, the install test and the package.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(KX_DESKTOP_ID_PREFIX "de.kalix")
set(KX_DESKTOP_TEMPLATES ${PROJECT_SOURCE_DIR}/desktop)

# XML text: the three characters with a meaning in element content escaped.
function(kx_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# kx_desktop_program(TARGET  (a program made by kx_add_program)
#   NAME "menu name" GENERIC_NAME "kind of program" COMMENT "tooltip in the menu"
#   SUMMARY "one line for software centres" DESCRIPTION "paragraph" ...
#   KEYWORDS word ... SETTINGS_FILE "FILE.INI" SWITCHES "/K: what it does" ...)
# The icon is TARGET's folder's de.kalix.TARGET.svg. The window class, and so
# StartupWMClass, is the application name, which the workbench sets to the
# program's name, TARGET.
function(kx_desktop_program target)
  cmake_parse_arguments(ARG "" "NAME;GENERIC_NAME;COMMENT;SUMMARY;SETTINGS_FILE"
                        "DESCRIPTION;KEYWORDS;SWITCHES" ${ARGN})
  set(id ${KX_DESKTOP_ID_PREFIX}.${target})
  set(icon ${CMAKE_CURRENT_SOURCE_DIR}/${id}.svg)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/desktop)

  target_compile_definitions(${target} PRIVATE KX_DESKTOP_ID="${id}")
  qt_add_resources(${target} ${target}_desktop_icon PREFIX /desktop BASE ${CMAKE_CURRENT_SOURCE_DIR}
                   FILES ${icon} OPTIONS --no-compress)

  string(JOIN ";" KX_KEYWORDS ${ARG_KEYWORDS})
  set(KX_ID ${id})
  set(KX_PROGRAM ${target})
  set(KX_NAME "${ARG_NAME}")
  set(KX_GENERIC_NAME "${ARG_GENERIC_NAME}")
  set(KX_COMMENT "${ARG_COMMENT}")
  configure_file(${KX_DESKTOP_TEMPLATES}/desktop_entry.in ${out}/${id}.desktop @ONLY)

  kx_xml_text(KX_NAME "${ARG_NAME}")
  kx_xml_text(KX_SUMMARY "${ARG_SUMMARY}")
  set(KX_DESCRIPTION "")
  foreach(paragraph IN LISTS ARG_DESCRIPTION)
    kx_xml_text(paragraph "${paragraph}")
    string(APPEND KX_DESCRIPTION "    <p>${paragraph}</p>\n")
  endforeach()
  set(KX_KEYWORD_ELEMENTS "")
  foreach(keyword IN LISTS ARG_KEYWORDS)
    kx_xml_text(keyword "${keyword}")
    string(APPEND KX_KEYWORD_ELEMENTS "    <keyword>${keyword}</keyword>\n")
  endforeach()
  configure_file(${KX_DESKTOP_TEMPLATES}/metainfo.xml.in ${out}/${id}.metainfo.xml @ONLY)

  # man kxexp shows the programs' page.
  file(WRITE ${out}/${target}.1 ".so man1/kalix.1\n")

  install(FILES ${out}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${out}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${out}/${target}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  set_property(GLOBAL APPEND PROPERTY KX_DESKTOP_PROGRAMS ${target})
  set_property(GLOBAL PROPERTY KX_DESKTOP_${target}_NAME "${ARG_NAME}")
  set_property(GLOBAL PROPERTY KX_DESKTOP_${target}_SETTINGS_FILE "${ARG_SETTINGS_FILE}")
  set_property(GLOBAL PROPERTY KX_DESKTOP_${target}_SWITCHES "${ARG_SWITCHES}")
endfunction()

# The manual page of all programs given to kx_desktop_program(); called once
# after the last program.
function(kx_programs_manual_page)
  get_property(programs GLOBAL PROPERTY KX_DESKTOP_PROGRAMS)
  set(names "")
  set(KX_MAN_PROGRAMS "")
  set(KX_MAN_SWITCHES "")
  set(KX_MAN_FILES "")
  foreach(program IN LISTS programs)
    get_property(name GLOBAL PROPERTY KX_DESKTOP_${program}_NAME)
    get_property(settings GLOBAL PROPERTY KX_DESKTOP_${program}_SETTINGS_FILE)
    get_property(switches GLOBAL PROPERTY KX_DESKTOP_${program}_SWITCHES)
    list(APPEND names "\\fB${program}\\fR")
    string(APPEND KX_MAN_PROGRAMS ".TP\n.B ${program}\n${name}\n")
    string(APPEND KX_MAN_FILES ".TP\n.I ${settings}\nEinstellungen von\n.BR ${program} .\n")
    foreach(entry IN LISTS switches)
      string(REGEX MATCH "^([^:]*): (.*)$" matched "${entry}")
      string(APPEND KX_MAN_SWITCHES ".TP\n.B ${CMAKE_MATCH_1}\n(${program}) ${CMAKE_MATCH_2}\n")
    endforeach()
  endforeach()
  string(JOIN ", " KX_MAN_NAMES ${programs})
  string(JOIN " | " KX_MAN_SYNOPSIS ${names})
  set(out ${PROJECT_BINARY_DIR}/desktop)
  configure_file(${KX_DESKTOP_TEMPLATES}/kalix.1.in ${out}/kalix.1 @ONLY)
  install(FILES ${out}/kalix.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
