# What `cmake --install` puts beside the programs, and the Debian package.
# cmake/README.md says what lintian reports and why.

# The documents and every file they link to (tools/check_doc_links.sh checks
# the installed ones).
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Every folder's README but those for the project's own developers.
file(GLOB bem_readmes RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/*/README.md)
list(FILTER bem_readmes EXCLUDE REGEX "^(cmake|tests)/")
foreach(readme ${bem_readmes})
  get_filename_component(folder ${readme} DIRECTORY)
  install(FILES ${readme} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${folder})
endforeach()
install(FILES verification/RESULTS.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/verification)
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.svg")
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The maintainer named in the package and in its changelog.
set(BEM_PACKAGE_MAINTAINER "bem2d developers <bem2d-developers@example.org>"
    CACHE STRING "Maintainer of the Debian packages: \"Name <address>\"")

# copyright in Debian's machine-readable form, from LICENSE; the changelog in
# Debian's form, compressed as Debian's policy asks. Both go into the
# documents of every package (bem_package_documents below).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE bem_license)
string(REGEX REPLACE "^MIT License\n\n" "" bem_license "${bem_license}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" bem_holder "${bem_license}")
set(bem_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "Copyright \\(c\\) [^\n]*\n\n" "" bem_license "${bem_license}")
string(REGEX REPLACE "\n+$" "" bem_license "${bem_license}")
string(REGEX REPLACE "\n\n" "\n.\n" bem_license "${bem_license}")
string(REGEX REPLACE "\n" "\n " bem_license "${bem_license}")
file(WRITE ${PROJECT_BINARY_DIR}/package/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: bem2d\n\n"
  "Files: *\n"
  "Copyright: ${bem_holder}\n"
  "License: Expat\n\n"
  "License: Expat\n ${bem_license}\n")
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/package/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
  VERBATIM)
add_custom_target(bem_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/package/changelog.gz)

# bem_package_documents(COMPONENT PACKAGE): the copyright and the changelog
# into share/doc/PACKAGE/, as every Debian package must have them.
function(bem_package_documents component package)
  install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()
bem_package_documents(Unspecified bem2d)

# The pages of section 5, made from the READMEs so that they say what the
# READMEs say: the input files of the four programs (and their reports), and
# bem_prepare's description.
find_program(BEM_AWK NAMES awk mawk gawk)
set(bem_page_tool ${PROJECT_SOURCE_DIR}/cmake/markdown_to_man.awk)
set(bem_see_also "pot_const(1), pot_multi(1), pot_linear(1), elastic2d(1), bem_prepare(1), bem_field(1), bem_plot(1), bem_solve(1)")
function(bem_section5_page page summary)
  set(sources)
  foreach(argument ${ARGN})
    if(argument MATCHES "^(take|as)=")
      continue()
    endif()
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${argument})
  endforeach()
  set(out ${PROJECT_BINARY_DIR}/man/${page}.5)
  add_custom_command(
    OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${BEM_AWK} -f ${bem_page_tool} -v page=${page} -v section=5 "-v" "summary=${summary}"
            "-v" "see_also=${bem_see_also}" ${ARGN} > ${out}
    COMMAND gzip -9nf ${out}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${bem_page_tool} ${sources}
    COMMENT "Man page ${page}(5)"
    VERBATIM)
  add_custom_target(${page}_page5 ALL DEPENDS ${out}.gz)
  install(FILES ${out}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
endfunction()
if(BEM_AWK AND NOT BEM_FUZZ)
  bem_section5_page(bem2d-input "the input files of pot_const, pot_multi, pot_linear and elastic2d, and their reports"
    "as=Input files of pot_const and pot_multi" "take=## Input files of `pot_const` and `pot_multi`" README.md
    "as=Input file of pot_linear" "take=## Input file" potential_linear/README.md
    "as=Report of pot_linear" "take=## Output file" potential_linear/README.md
    "as=Input file of elastic2d" "take=## Input file" elastostatics/README.md
    "as=Report of elastic2d" "take=## Output file" elastostatics/README.md
    "as=Exit status" "take=## Exit status and error messages" README.md)
  bem_section5_page(bem_prepare "the description of a problem that bem_prepare turns into an input file"
    "as=Description" "take=## The description" bem_prepare/README.md
    "take=## Geometry from gmsh" bem_prepare/README.md)
endif()

# One package a component: bem2d, the programs, tools and documents (the
# default component); bem2d-solve, bem_solve and bem_verify with LAPACK and
# hmat-oss (cmake/install_program.cmake); python3-bem2d, the Python module, so that the
# programs install without Python and numpy; bem2d-gmsh, the reader of gmsh
# files (bem_gmsh_reader/package.cmake), so that they install without gmsh.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME bem2d)
if(TARGET _bem2d_core)
  execute_process(COMMAND ${BEM_PYTHON} -c "import sys; print('%d.%d' % sys.version_info[:2])"
                  OUTPUT_VARIABLE bem_python_version OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" bem_python_minor "${bem_python_version}")
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\1" bem_python_major "${bem_python_version}")
  math(EXPR bem_python_minor_next "${bem_python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-bem2d)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The compiled core is built for one Python version; numpy is imported.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${bem_python_version}~), python3 (<< ${bem_python_major}.${bem_python_minor_next}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
      "two-dimensional boundary element programs: Python module
The suite's problems, solutions and fields in Python (module bem2d): problems
from descriptions and input files, solved by the programs' own stages, and the
field anywhere in the region, as numpy arrays.")
  bem_package_documents(python python3-bem2d)
endif()

if(TARGET bem_solve OR TARGET bem_verify)
  set(CPACK_DEBIAN_SOLVE_PACKAGE_NAME bem2d-solve)
  set(CPACK_DEBIAN_SOLVE_DESCRIPTION
      "two-dimensional boundary element programs: double precision at any size
bem_solve solves the four programs' problems at any size in double precision,
dense with LAPACK or compressed with hmat-oss; bem_verify runs the convergence
studies of the programs and of bem_solve against known exact solutions.")
  bem_package_documents(solve bem2d-solve)
endif()

set(CPACK_PACKAGE_NAME bem2d)
set(CPACK_PACKAGE_VENDOR "bem2d developers")
set(CPACK_PACKAGE_CONTACT "${BEM_PACKAGE_MAINTAINER}")
# Each package's description: the synopsis on its first line. CPack puts
# CPACK_PACKAGE_DESCRIPTION_SUMMARY in front of every description unless it
# is CPack's own default, hence that default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
    "two-dimensional boundary element programs
Console programs that solve Laplace's equation with constant or linear boundary
elements and plane-strain elastostatics with constant elements, with tools that
write their input files from a description of the shape, evaluate their
solutions anywhere in the region and draw their results.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# What Debian builds its packages with (dpkg-buildflags): checked copies of
# the C library's string functions, and every symbol bound at load time. The
# optimised builds (release, bench) are what is packaged and measured.
target_compile_options(bem_options INTERFACE $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2>)
target_link_options(bem_options INTERFACE $<$<CONFIG:Release>:-Wl,-z,relro,-z,now>)
# Plain strip leaves the compilers' .comment section; the package has no use
# for it.
set(CMAKE_STRIP ${PROJECT_SOURCE_DIR}/cmake/strip_for_package.sh CACHE FILEPATH "strip for the installed programs" FORCE)
# The dependencies are worked out from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(bem_gmsh_reader/package.cmake)
include(CPack)
