// Program runs through the console dialogue, with fork and exec.
#include "verification/program_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bem_verify {
namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

ProgramPaths paths_in_build(const std::string& build_dir) {
    // Absolute, since each run starts in its scratch folder.
    const std::string b = std::filesystem::absolute(build_dir).lexically_normal().string();
    return {b + "/potential_constant/pot_const", b + "/potential_constant/pot_multi",
            b + "/potential_linear/pot_linear", b + "/elastostatics/elastic2d"};
}

RunOutcome run_program(const std::string& program, const std::string& dir, const std::string& input_text) {
    write_all(dir + "/in.dat", input_text);
    write_all(dir + "/answers.txt", "in.dat\nout.txt\n");
    std::remove((dir + "/out.txt").c_str());

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Child: only async-signal-safe calls from here on.
        if (chdir(dir.c_str()) != 0) _exit(127);
        const int in = open("answers.txt", O_RDONLY);
        const int out = open("console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("errors.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid) throw std::runtime_error("waitpid failed");

    RunOutcome r;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.report = read_all(dir + "/out.txt");
    r.console = read_all(dir + "/console.txt");
    r.errors = read_all(dir + "/errors.txt");
    return r;
}

}  // namespace bem_verify
