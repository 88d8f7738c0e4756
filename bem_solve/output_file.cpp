/*
 * Writes an output through a hidden temporary file made by mkstemp in the folder of the final
 * name, so that the closing rename stays within one folder and replaces the old file in one step.
 * An OutputFile goes from open_output to either commit_output or discard_output, and its two
 * fields file and temporary record what is still to be closed or removed.
 */
#include "bem_solve/output_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/messages.hpp"

namespace bem_solve {

bool open_output(const char* program, const std::string& name, const std::vector<std::string>& inputs,
                 OutputFile& out) {
    out = OutputFile{};
    out.name = name;
    for (const std::string& input : inputs) {
        std::error_code error;
        // equivalent compares the files themselves, so another spelling of the path or a link to
        // the input is caught too. A name that does not exist yet cannot clash.
        if (std::filesystem::exists(name, error) && std::filesystem::equivalent(input, name, error)) {
            cli::print_error(program,
                             "the output file \"%s\" is the input file \"%s\"; give another name for the output",
                             name.c_str(), input.c_str());
            return false;
        }
    }
    const std::filesystem::path path(name);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    // For "out/a.txt" the pattern is "out/.a.txt.XXXXXX"; mkstemp replaces the X's in place, so
    // the string then holds the real name.
    std::string pattern = folder + "/." + path.filename().string() + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        cli::print_error(program, "cannot create the output file \"%s\": %s", name.c_str(), std::strerror(errno));
        return false;
    }
    out.temporary = pattern;
    out.file = fdopen(fd, "w");
    if (out.file == nullptr) {
        close(fd);
        cli::print_error(program, "cannot create the output file \"%s\": %s", name.c_str(), std::strerror(errno));
        discard_output(out);
        return false;
    }
    return true;
}

bool commit_output(const char* program, OutputFile& out) {
    // ferror catches writes that failed earlier, then the buffer is flushed and synced to the
    // device before the rename can expose the file.
    const bool written = std::ferror(out.file) == 0 && std::fflush(out.file) == 0 && fsync(fileno(out.file)) == 0;
    // Closed even after a failed write, so the stream is released on both paths.
    const bool closed = std::fclose(out.file) == 0;
    out.file = nullptr;
    // mkstemp makes the file for its owner only; an output is as any other.
    const mode_t mask = umask(0);
    // umask can be read only by setting it, so the old mask is put back at once. With a mask of
    // 022 the file gets mode 0644.
    umask(mask);
    if (!written || !closed || chmod(out.temporary.c_str(), 0666 & ~mask) != 0 ||
        std::rename(out.temporary.c_str(), out.name.c_str()) != 0) {
        cli::print_error(program, "cannot write the output file \"%s\": %s", out.name.c_str(), std::strerror(errno));
        discard_output(out);
        return false;
    }
    // With no temporary name left, a later discard_output does nothing and leaves the finished
    // file alone.
    out.temporary.clear();
    return true;
}

void discard_output(OutputFile& out) {
    if (out.file != nullptr) std::fclose(out.file);
    out.file = nullptr;
    if (!out.temporary.empty()) std::remove(out.temporary.c_str());
    out.temporary.clear();
}

}  // namespace bem_solve
