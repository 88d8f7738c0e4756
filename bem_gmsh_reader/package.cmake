# Two Debian packages instead of one: bem2d, everything but the gmsh
# reader, with no gmsh dependency (a few packages); bem2d-gmsh, the reader
# alone, which pulls in libgmsh (about a hundred packages) and depends on
# the same version of bem2d. Included by cmake/install.cmake before CPack.
# Every install component other than gmsh stays in bem2d, as before.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
foreach(component Unspecified python)
  string(TOUPPER ${component} upper)
  set(CPACK_COMPONENT_${upper}_GROUP main)
endforeach()
set(CPACK_COMPONENT_GMSH_GROUP gmsh)
set(CPACK_DEBIAN_MAIN_PACKAGE_NAME bem2d)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME bem2d)
set(CPACK_DEBIAN_GMSH_PACKAGE_NAME bem2d-gmsh)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_GMSH_DEPENDS Unspecified)
# The summary line is the project's for both (CPack puts it first).
set(CPACK_DEBIAN_MAIN_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_GMSH_DESCRIPTION
    "The reader of gmsh .geo and .msh files that bem_prepare starts when a description takes its \
geometry from a gmsh file. It reads the file with libgmsh in a process that can run no command, \
write no file and read nothing outside the description's folder.")
