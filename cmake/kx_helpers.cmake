include(GNUInstallDirs)

# The exponential program keeps its view in 80-bit extended reals, the parabola
# programs in doubles. Every library whose sources use kx::Real is therefore
# built twice from the same sources: NAME_ext and NAME_dbl, whose names lie
# in the inline namespaces kx::real_ext and kx::real_dbl.
set(KX_REAL_VARIANTS ext dbl)
set(KX_REAL_TYPE_ext "long double")
set(KX_REAL_TYPE_dbl "double")

# kx_real_library(NAME SOURCES ... PUBLIC_LIBS ... REAL_LIBS ...)
# REAL_LIBS are other real-typed libraries; the matching variant is linked.
function(kx_real_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;REAL_LIBS" ${ARGN})
  foreach(variant IN LISTS KX_REAL_VARIANTS)
    set(target ${name}_${variant})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_compile_definitions(${target} PUBLIC "KX_REAL=${KX_REAL_TYPE_${variant}}"
                                                "KX_REAL_NAMESPACE=real_${variant}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS})
    foreach(lib IN LISTS ARG_REAL_LIBS)
      target_link_libraries(${target} PUBLIC ${lib}_${variant})
    endforeach()
  endforeach()
endfunction()

# kx_add_qtest(NAME SOURCES ... LIBS ...): one Qt Test executable, run headless.
function(kx_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()

# kx_add_program(NAME SOURCES ... LIBS ...): a program users start, installed
# into bin and listed for `./kx run NAME`.
function(kx_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY KX_PROGRAMS ${name})
endfunction()

# BUILD/programs.txt: one line "NAME FILE" for each program, so that ./kx
# finds a program's binary wherever its folder puts it.
function(kx_write_program_list)
  get_property(programs GLOBAL PROPERTY KX_PROGRAMS)
  set(content "")
  foreach(program IN LISTS programs)
    string(APPEND content "${program} $<TARGET_FILE:${program}>\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/programs.txt CONTENT "${content}")
endfunction()
