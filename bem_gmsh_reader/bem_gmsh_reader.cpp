// bem_gmsh_reader: reads one gmsh .geo or .msh file for bem_prepare, in a
// process that can do nothing else. bem_prepare starts it with the
// description's folder as working directory, limits on time, memory and
// file size already set, standard input and output on /dev/null and the
// reply pipe on fd 3:
//     bem_gmsh_reader FILE [NAME COUNT]...
// FILE is relative to the folder; each NAME COUNT pair asks for COUNT
// elements on the curves of that physical name (a .geo file only).
//
// The reply, one record a line, fields separated by one space:
//     bem_gmsh_reply 1
//     group TAG NAME        a physical curve (NAME the rest of the line, may be empty)
//     member TAG CURVE      curve entity CURVE belongs to physical curve TAG
//     curve CURVE           each curve entity of the model
//     node TAG X Y          each mesh node (%.17g)
//     line CURVE TYPE A B   each line element of CURVE (A, B its end nodes)
//     error open|mesh|check TEXT   gmsh (or the check before it) refused the file
//     end COUNT             COUNT records came before it
// A forbidden system call ends the process after a single line
//     forbidden process|file|network|signal NUMBER
// Anything else (no end line, a signal, a status other than 0) is a failure.
#include <gmsh.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "bem_gmsh_reader/check_geometry_file.hpp"
#include "bem_gmsh_reader/confine_process.hpp"
#include "bem_gmsh_reader/write_curves.hpp"

namespace {

constexpr int kReplyFd = 3;

bool write_all(const std::string& text) {
    const char* p = text.data();
    std::size_t n = text.size();
    while (n > 0) {
        const ssize_t w = write(kReplyFd, p, n);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

int finish(std::string reply) {
    std::size_t records = 0;
    for (char c : reply) records += c == '\n' ? 1 : 0;
    reply = "bem_gmsh_reply 1\n" + reply + "end " + std::to_string(records) + "\n";
    return write_all(reply) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) return 64;
    const std::string file = argv[1];
    std::map<std::string, int> counts;
    for (int i = 2; i + 1 < argc; i += 2) counts[argv[i]] = std::atoi(argv[i + 1]);

    std::string reason;
    if (!bem_gmsh_reader::confine_process(reason))
        return finish("error check cannot confine the reader: " + reason + "\n");
    const bool mesh_file = std::filesystem::path(file).extension() == ".msh";
    std::string message;
    if (!(mesh_file ? bem_gmsh_reader::check_msh_file(file, message) : bem_gmsh_reader::check_geo_file(file, message)))
        return finish("error check " + message + "\n");

    gmsh::initialize(0, nullptr, false);
    gmsh::option::setNumber("General.Terminal", 0);
    if (!bem_gmsh_reader::forbid_file_changes(reason))
        return finish("error check cannot confine the reader: " + reason + "\n");
    std::string reply;
    bem_gmsh_reader::write_curves(file, !mesh_file, counts, reply);
    // No gmsh::finalize: the process ends here, and finalize would write
    // nothing that matters.
    return finish(reply);
}
