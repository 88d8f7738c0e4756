# bem_install_program(TARGET "one-line description"): the program is built
# into BUILD/bin/ beside the others and installed to bin/, and its man page, made at build time by help2man from the
# program's own --help and --version texts and compressed, to share/man/man1/.
find_program(BEM_HELP2MAN help2man)
if(NOT BEM_HELP2MAN)
  message(STATUS "help2man not found: no man pages (tools/setup.sh installs it)")
endif()

add_custom_target(bem_man_pages ALL)

# The programs that link LAPACK, OpenBLAS and hmat-oss are installed as the
# component solve, packaged as bem2d-solve, so that the package of the other
# programs installs with a few small libraries.
set(BEM_SOLVE_COMPONENT_PROGRAMS bem_solve bem_verify)

function(bem_install_program target description)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set(component Unspecified)
  if(target IN_LIST BEM_SOLVE_COMPONENT_PROGRAMS)
    set(component solve)
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  if(NOT BEM_HELP2MAN OR BEM_FUZZ)
    return()
  endif()
  # cmake/man/TARGET.h2m adds what --help does not say: the files read and
  # written, SEE ALSO.
  set(include ${PROJECT_SOURCE_DIR}/cmake/man/${target}.h2m)
  set(include_option)
  set(include_file)
  if(EXISTS ${include})
    set(include_option --include=${include})
    set(include_file ${include})
  endif()
  set(page ${PROJECT_BINARY_DIR}/man/${target}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${BEM_HELP2MAN} --no-info --section=1 --source=bem2d "--name=${description}"
            ${include_option} --output=${page} $<TARGET_FILE:${target}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${target} ${include_file}
    COMMENT "Man page of ${target}"
    VERBATIM)
  add_custom_target(${target}_man_page DEPENDS ${page}.gz)
  add_dependencies(bem_man_pages ${target}_man_page)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endfunction()
