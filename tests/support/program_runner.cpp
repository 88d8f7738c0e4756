/*
 * Runs a command in a forked child whose standard streams are files in a scratch directory, polls
 * it until it ends or its time is up, and returns its exit status with the text of those files.
 * The other runners build on run_command; run_on_input adds a directory holding in.dat and looks
 * for out.txt afterwards. Directories come from make_work_dir, which records them in a list shared
 * across the process, so that an exit handler can remove those left behind when a call throws.
 */
#include "tests/support/program_runner.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bem_test {

namespace {

// The directories this test process made, removed when it exits (not when
// a forked child does), so that runs leave nothing in the temporary folder.
std::vector<std::string>& work_dirs() {
    static std::vector<std::string> dirs;
    return dirs;
}
pid_t work_dirs_owner = 0;

void remove_work_dirs() {
    if (getpid() != work_dirs_owner) return;
    for (const std::string& dir : work_dirs()) {
        // The error_code overload reports failure without throwing; an exception leaving an exit
        // handler would end the process through std::terminate.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
}

}  // namespace

std::string make_work_dir() {
    std::vector<std::string>& dirs = work_dirs();
    if (work_dirs_owner == 0) {
        work_dirs_owner = getpid();
        std::atexit(remove_work_dirs);  // after dirs exists, so it runs before dirs is destroyed
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "bem2d-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dirs.push_back(pattern);
    return pattern;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

ProgramRun run_command(const std::vector<std::string>& argv, const std::string& work_dir, const std::string& input,
                       int time_limit) {
    // The program's console goes through files, so that nothing can block.
    const std::string scratch = make_work_dir();
    const std::string in_path = scratch + "/stdin";
    const std::string out_path = scratch + "/stdout";
    const std::string err_path = scratch + "/stderr";
    write_file(in_path, input);

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);  // a group of its own, killed as a whole on time-out
        // Opened before chdir, so that a relative scratch path would still resolve. A relative
        // path in argv[0] is instead resolved after it, from work_dir.
        const int in_fd = open(in_path.c_str(), O_RDONLY);
        const int out_fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err_fd = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in_fd < 0 || out_fd < 0 || err_fd < 0) _exit(127);
        if (!work_dir.empty() && chdir(work_dir.c_str()) != 0) _exit(127);
        dup2(in_fd, 0);
        dup2(out_fd, 1);
        dup2(err_fd, 2);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails; _exit skips the exit handlers inherited from the parent.
        _exit(127);
    }
    setpgid(pid, pid);  // also here, so that the group exists before any kill
    int status = 0;
    bool timed_out = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(time_limit);
    auto pause = std::chrono::microseconds(100);  // short at first: most runs end at once
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // The negative id signals the whole group. The blocking waitpid then reaps the child,
            // and death by the signal gives exit_status -1.
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            timed_out = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        // The waits grow as 100, 200, 400 microseconds and so on, up to 10 ms.
        pause = std::min(2 * pause, std::chrono::microseconds(10000));
    }
    // Both output files must be read before the scratch directory is removed.
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out_path), read_file(err_path), timed_out};
    std::filesystem::remove_all(scratch);
    return run;
}

ProgramRun run_program(const std::string& program, const std::string& work_dir, const std::string& input) {
    return run_command({program}, work_dir, input);
}

InputRun run_on_input(const std::string& program, const std::string& input, const std::string& answers) {
    const std::string dir = make_work_dir();
    write_file(dir + "/in.dat", input);
    // Braced initialisers are evaluated left to right, so the program has finished before out.txt
    // is looked for.
    InputRun r{run_program(program, dir, answers), file_exists(dir + "/out.txt"), ""};
    if (r.has_output) r.output = read_file(dir + "/out.txt");
    std::filesystem::remove_all(dir);
    return r;
}

std::string conformance_dir() {
    const std::string dir = BEM_CONFORMANCE_DIR;
    return std::filesystem::is_directory(dir) ? dir : std::string();
}

}  // namespace bem_test
