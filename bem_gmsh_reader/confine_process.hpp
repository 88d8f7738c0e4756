// confine_process: what the reader may still do once it has started. The
// working directory (the description's folder) is the only place it may
// read; it may write nothing, start no process, open no socket and signal
// no other process. The limits of time and memory are set by the parent
// before it starts the reader.
#pragma once

#include <string>

namespace bem_gmsh_reader {

// Before gmsh is initialised: Landlock (where the kernel has it) keeps
// every file access within the working directory, and a seccomp filter
// stops processes, sockets and signals to others; a call that would make,
// change or remove a file fails with EACCES, since gmsh's start-up tries to
// save preferences and must go on. False, with the reason, when a filter
// could not be installed.
bool confine_process(std::string& reason);

// Once gmsh is initialised: from then on any attempt to make, change or
// remove a file comes from the file being read and ends the reader, as
// the other forbidden calls do, with a "forbidden" line on the reply.
bool forbid_file_changes(std::string& reason);

}  // namespace bem_gmsh_reader
