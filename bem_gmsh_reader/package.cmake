# The package bem2d-gmsh: the reader alone, which pulls in libgmsh (about a
# hundred packages) and the same version of bem2d; bem2d itself has no gmsh
# dependency. Included by cmake/install.cmake before CPack, with its
# copyright and changelog as every package has them.
if(TARGET bem_gmsh_reader)
  set(CPACK_DEBIAN_GMSH_PACKAGE_NAME bem2d-gmsh)
  set(CPACK_COMPONENT_GMSH_DEPENDS Unspecified)
  set(CPACK_DEBIAN_GMSH_DESCRIPTION
      "two-dimensional boundary element programs: reading of gmsh files
The reader of gmsh .geo and .msh files that bem_prepare starts when a
description takes its geometry from a gmsh file. It reads the file with
libgmsh in a process that can run no command, write no file and read nothing
outside the description's folder.")
  bem_package_documents(gmsh bem2d-gmsh)
endif()
