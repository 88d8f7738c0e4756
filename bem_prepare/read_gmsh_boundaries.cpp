// gmsh reads the file in a process of its own, bem_gmsh_reader, which can
// do nothing else (bem_gmsh_reader.cpp describes it and its reply); this
// side starts it with limits of time and memory, reads and checks its
// reply, and makes the boundaries. bem_prepare itself never loads libgmsh:
// a run that names no gmsh file does not pay for it, and nothing a gmsh
// file does can reach this process.
#include "bem_prepare/read_gmsh_boundaries.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bem_prepare {
namespace {

using cli::Refusal;

// The reader's limits: a file that takes longer or more memory than these
// is not one bem_prepare can use (the .geo files it is meant for read in
// well under a second). BEM_PREPARE_GMSH_SECONDS changes the time.
constexpr int kDefaultSeconds = 20;
// 2 GiB of address space, set through RLIMIT_AS: an allocation past it fails inside the reader and
// leaves the memory of this process alone.
constexpr rlim_t kAddressSpace = rlim_t{2} << 30;
// 64 MiB. run_reader tests it before appending, so the text held never passes it; failure_text
// shifts it back for its message, 67108864 >> 20 = 64.
constexpr std::size_t kMaxReply = std::size_t{64} << 20;
// The reply gets a descriptor of its own because the child's 0, 1 and 2 all go to /dev/null:
// anything printed there cannot mix with the records.
constexpr int kReplyFd = 3;
constexpr const char* kEndedEarly =
    "the reader ended before handing back the curves (a .geo file's Exit statement does this)";

// One line element whose curve has been matched to a table. The order of a and b fixes no
// direction, since chain_segments may walk a segment either way. `piece` indexes
// Description::curves, and so also Layout::pieces, which is assigned from it.
struct Segment {
    std::size_t a = 0, b = 0;  // node tags
    int piece = 0;
};

// A physical curve as the reply gives it. The name may be empty; curve_pieces then uses the tag in
// decimal, so an unnamed group 7 is matched to [curve.7].
struct Group {
    int tag = 0;
    std::string name;
    std::vector<int> curves;
};

// A line element before it is tied to a table. The type is gmsh's own element type number and is
// not checked until read_segments.
struct LineRecord {
    int type = 0;
    std::size_t a = 0, b = 0;
};

// The reply as read, before any check of what it says.
struct Reply {
    std::vector<Group> groups;
    // The curves that must each belong to some group; curve_pieces refuses the first one that none
    // claims.
    std::vector<int> curves;
    // Keyed by gmsh's node tags, which may have gaps, hence a map and not a vector. A tag listed
    // twice keeps the later point.
    std::map<std::size_t, Point> node_at;
    std::map<int, std::vector<LineRecord>> lines_of_curve;
    std::string error_kind, error;  // "open", "mesh" or "check"
};

// The whole text must be a number from 1 to 3600, or the default holds without a message: "30"
// gives 30, while "30s", "0", "4000" and an empty value all give 20.
int time_limit() {
    const char* text = std::getenv("BEM_PREPARE_GMSH_SECONDS");
    if (text == nullptr) return kDefaultSeconds;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return (*end == '\0' && v >= 1 && v <= 3600) ? static_cast<int>(v) : kDefaultSeconds;
}

// The reader in the libexec folder of the prefix that this code was
// installed (or built) in: the first ancestor of the executable or module
// holding it (bem_prepare in bin/, the Python module four folders down)
// that has one. Nothing from the description or the environment names it.
std::string reader_path() {
    // The address of a function defined here leads to the loaded object that contains this code,
    // whether that is the executable or a shared module.
    Dl_info info{};
    link_map* object = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&read_gmsh_boundaries), &info, reinterpret_cast<void**>(&object),
                RTLD_DL_LINKMAP) == 0 ||
        object == nullptr || object->l_name == nullptr)
        return "";
    // The executable's own entry has no name (dladdr would give argv[0],
    // which the caller chooses); the kernel's link to it is taken instead.
    const std::string file = object->l_name[0] == '\0' ? "/proc/self/exe" : object->l_name;
    // The error_code overloads keep a missing or unreadable path from throwing; a failure ends in
    // an empty string, which the caller reports as a reader that is not installed.
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::canonical(file, ec).parent_path();
    if (ec) return "";
    // Tries the folder of the binary itself and then up to four ancestors. For /opt/x/bin/prog
    // these are /opt/x/bin, /opt/x, /opt and /.
    for (int up = 0; up < 5 && !folder.empty(); ++up, folder = folder.parent_path()) {
        const std::filesystem::path reader = folder / BEM_GMSH_READER_SUBPATH;
        if (std::filesystem::is_regular_file(reader, ec)) return reader.string();
        // The parent of the root is the root again, so without this the same folder would be tried
        // until the count ran out.
        if (folder == folder.root_path()) break;
    }
    return "";
}

// What a run of the reader gave: its reply and how it ended.
struct ReaderRun {
    std::string reply;
    int status = -1;  // exit status, -1 after a signal
    int signal = 0;
    bool timed_out = false;
    bool too_long = false;
    // Set only when pipe2 or fork fails. A failure in the child before or at execve shows as exit
    // status 126 or 127 instead.
    std::string failure;  // the reader could not be started
};

// Sets the soft and the hard limit alike, so that an unprivileged reader cannot raise it again
// after exec. It runs in the forked child and must stay free of allocation.
void set_limit(int resource, rlim_t value) {
    const rlimit r{value, value};
    setrlimit(resource, &r);
}

// Forks, limits and executes the reader, collects its reply through a pipe, and returns only once
// the child has been reaped. One deadline covers both reading the reply and waiting for the exit.
// Nothing is judged here: the caller looks at `failure` first, then at how the run ended.
ReaderRun run_reader(const std::string& reader, const std::string& folder, const std::vector<std::string>& args,
                     int seconds) {
    ReaderRun run;
    // Built before the fork, because the child may not allocate. The pointers borrow from `reader`
    // and `args`, which must stay unchanged until execve; execve does not write through them,
    // which makes the const_cast harmless.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(reader.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // No HOME to save preferences in, no locale to read numbers by.
    char home[] = "HOME=/nonexistent", lang[] = "LC_ALL=C", path[] = "PATH=/nonexistent";
    char* envp[] = {home, lang, path, nullptr};

    int fds[2];
    // Close-on-exec keeps both ends from leaking into a program that another thread starts
    // meanwhile. The copy that dup2 makes at kReplyFd does not inherit the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return run.failure = std::strerror(errno), run;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run.failure = std::strerror(errno), run;
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int null = open("/dev/null", O_RDWR);
        if (null < 0 || dup2(fds[1], kReplyFd) < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0)
            _exit(126);
        // The geometry file is passed by its name relative to this folder, so the reader finds it
        // only if the change of folder succeeds.
        if (chdir(folder.c_str()) != 0) _exit(126);
        set_limit(RLIMIT_CPU, static_cast<rlim_t>(seconds));
        set_limit(RLIMIT_AS, kAddressSpace);
        // With a file size limit of 0 no regular file can grow. The reply is unaffected, since the
        // limit does not apply to pipes.
        set_limit(RLIMIT_FSIZE, 0);
        set_limit(RLIMIT_CORE, 0);
        set_limit(RLIMIT_NPROC, 0);
        set_limit(RLIMIT_NOFILE, 64);
        // The reader's fds: 0, 1, 2 and the reply; fd 3 stays open across exec.
        for (int fd = kReplyFd + 1; fd < 1024; ++fd) close(fd);
        execve(argv[0], argv.data(), envp);
        _exit(127);
    }
    // The parent must drop its copy of the write end: while any copy is open, read would never
    // report the end of the reply.
    close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Milliseconds to the deadline, never negative, because poll takes a negative timeout as a
    // wait without end. The steady clock keeps a change of the system time from moving the
    // deadline.
    const auto left_ms = [&] {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    };
    char buf[65536];
    bool open_pipe = true;
    while (open_pipe) {
        const int wait_ms = left_ms();
        if (wait_ms == 0) {
            run.timed_out = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, wait_ms);
        if (ready < 0 && errno == EINTR) continue;
        // A result of 0 means that poll's time ran out; the next turn then finds no time left and
        // sets timed_out.
        if (ready <= 0) continue;
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // End of file, or a read error, ends the collecting. What has arrived so far is kept, and
        // parse_reply notices a reply that was cut short by its absent end record.
        if (n <= 0) {
            open_pipe = false;
        } else if (run.reply.size() + static_cast<std::size_t>(n) > kMaxReply) {
            run.too_long = true;
            break;
        } else {
            run.reply.append(buf, static_cast<std::size_t>(n));
        }
    }
    close(fds[0]);
    int status = 0;
    pid_t done = 0;
    // The pipe is closed: the reader ends now, or it is ended at the deadline.
    while (!run.timed_out && !run.too_long && (done = waitpid(pid, &status, WNOHANG)) == 0) {
        // A reader can close its pipe and still run on, so the deadline is tested here as well;
        // WNOHANG keeps waitpid from blocking past it.
        if (left_ms() == 0) {
            run.timed_out = true;
            break;
        }
        usleep(2000);
    }
    // Reached without a reaped child after a timeout or an overlong reply. SIGKILL cannot be
    // caught, so the blocking waitpid that follows returns soon and leaves no zombie behind.
    if (done != pid) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

// Signs are refused up front because strtoull accepts "-1" and wraps it to the largest value.
// errno catches a number too large for the type, and the test of *end catches trailing characters.
bool parse_size(const std::string& word, std::size_t& v) {
    if (word.empty() || word[0] == '-' || word[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long x = std::strtoull(word.c_str(), &end, 10);
    v = static_cast<std::size_t>(x);
    return errno == 0 && *end == '\0';
}

// long can be wider than int, so the range is tested on x and not on v. v is written even when the
// result is false; callers must not use it then.
bool parse_int(const std::string& word, int& v) {
    char* end = nullptr;
    errno = 0;
    const long x = std::strtol(word.c_str(), &end, 10);
    v = static_cast<int>(x);
    return !word.empty() && errno == 0 && *end == '\0' && x >= -2147483647L && x <= 2147483647L;
}

// strtod also takes "nan" and "inf", and these pass here; read_segments refuses them for the nodes
// that line elements use.
bool parse_double(const std::string& word, double& v) {
    char* end = nullptr;
    v = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// The reply line by line; false, with what was wrong, for anything that is
// not exactly the format.
bool parse_reply(const std::string& text, Reply& reply, std::string& wrong) {
    std::istringstream in(text);
    std::string line;
    if (text.empty()) return wrong = kEndedEarly, false;
    if (!std::getline(in, line) || line != "bem_gmsh_reply 1")
        return wrong = "a malformed reply from the reader", false;
    // Counts the records between the header and the end line, which must state the same number. A
    // reply of "group 1 wall", "member 1 5" and "curve 5" closes with "end 3"; a lost or added
    // line makes the counts differ.
    std::size_t records = 0;
    // Maps a group's tag to its index in reply.groups, so that member records find their group. A
    // group must therefore come before its members and may appear once.
    std::map<int, std::size_t> group_at;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        std::istringstream fields(rest);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        if (kind == "end") {
            std::size_t count = 0;
            std::string extra;
            // Nothing may follow the end record, so one more line, even an empty one, makes the
            // reply malformed.
            if (f.size() != 1 || !parse_size(f[0], count) || count != records || std::getline(in, extra))
                return wrong = "a malformed reply from the reader", false;
            return true;
        }
        ++records;
        bool ok = true;
        if (kind == "group") {
            Group g;
            // The name is cut from the raw rest of the line and not from the split fields, so
            // spaces inside it survive. "group 7 " has the gap at index 1 and yields an empty
            // name.
            const std::size_t gap = rest.find(' ');
            ok = gap != std::string::npos && parse_int(rest.substr(0, gap), g.tag) && group_at.count(g.tag) == 0;
            if (ok) {
                g.name = rest.substr(gap + 1);
                group_at[g.tag] = reply.groups.size();
                reply.groups.push_back(g);
            }
        } else if (kind == "member") {
            int tag = 0, curve = 0;
            ok = f.size() == 2 && parse_int(f[0], tag) && parse_int(f[1], curve) && group_at.count(tag) != 0;
            if (ok) reply.groups[group_at[tag]].curves.push_back(curve);
        } else if (kind == "curve") {
            int curve = 0;
            ok = f.size() == 1 && parse_int(f[0], curve);
            if (ok) reply.curves.push_back(curve);
        } else if (kind == "node") {
            std::size_t tag = 0;
            Point p;
            ok = f.size() == 3 && parse_size(f[0], tag) && parse_double(f[1], p.x) && parse_double(f[2], p.y);
            if (ok) reply.node_at[tag] = p;
        } else if (kind == "line") {
            int curve = 0;
            LineRecord r;
            ok = f.size() == 4 && parse_int(f[0], curve) && parse_int(f[1], r.type) && parse_size(f[2], r.a) &&
                 parse_size(f[3], r.b);
            if (ok) reply.lines_of_curve[curve].push_back(r);
        } else if (kind == "error") {
            const std::size_t gap = rest.find(' ');
            // One error record at most. The records around it are kept, since a "mesh" error is
            // reported only after the curve names have been checked against them.
            ok = gap != std::string::npos && reply.error_kind.empty();
            if (ok) {
                reply.error_kind = rest.substr(0, gap);
                reply.error = rest.substr(gap + 1);
            }
        } else {
            ok = false;
        }
        if (!ok) return wrong = "a malformed reply from the reader", false;
    }
    return wrong = kEndedEarly, false;
}

// What a reader that did not finish tried to do, or how it ended.
std::string failure_text(const ReaderRun& run, int seconds) {
    // These two cases come first because run_reader kills the reader in both; the tests below
    // would otherwise report its SIGKILL as a fault in gmsh.
    if (run.timed_out) return "it took longer than the limit of " + std::to_string(seconds) + " s and was stopped";
    if (run.too_long) return "its reply is longer than " + std::to_string(kMaxReply >> 20) + " MB";
    // The handler's line takes the place of a normal reply and starts with this ten-character
    // prefix; the word after it selects the message, and a word not listed falls to the one about
    // files.
    if (run.reply.rfind("forbidden ", 0) == 0) {
        std::istringstream in(run.reply.substr(10));
        std::string what;
        in >> what;
        if (what == "process") return "the file tried to run a command, which is not allowed";
        if (what == "network") return "the file tried to use the network, which is not allowed";
        if (what == "signal") return "the file tried to signal another process, which is not allowed";
        return "the file tried to write, create or remove a file, which is not allowed";
    }
    // A forbidden call made with signals blocked (as glibc's system() makes
    // its fork) ends the reader without the handler's line.
    if (run.signal == SIGSYS) return "the file tried to run a command or to do something else that is not allowed";
    if (run.signal == SIGXCPU)
        return "it took longer than the limit of " + std::to_string(seconds) + " s and was stopped";
    if (run.signal != 0) {
        const char* name = sigdescr_np(run.signal);
        return std::string("the reader was ended by signal ") + std::to_string(run.signal) + " (" +
               (name != nullptr ? name : "?") + "), out of memory or a fault in gmsh";
    }
    if (run.status != 0 && run.status != 3)
        return "the reader ended with status " + std::to_string(run.status) + " before handing back the curves";
    return kEndedEarly;
}

// Which piece (physical curve table) each curve entity belongs to.
Refusal curve_pieces(const Description& d, const Reply& reply, std::map<int, int>& piece_of_curve) {
    const char* file = d.geometry_file.c_str();
    std::vector<bool> used(d.curves.size(), false);
    for (const Group& g : reply.groups) {
        // The lookup is by exact name. Two groups with the same name share one table, which is
        // allowed as long as they have no curve in common.
        const std::string name = g.name.empty() ? std::to_string(g.tag) : g.name;
        int piece = -1;
        for (std::size_t k = 0; k < d.curves.size(); ++k)
            if (d.curves[k].name == name) piece = static_cast<int>(k);
        if (piece < 0)
            return cli::refuse(d.geometry_line, "the physical curve \"%s\" of %s has no [curve.%s] table", name.c_str(),
                               file, name.c_str());
        // Marked even when the group lists no curves: the check below asks whether the name exists
        // in the file, not whether it covers anything.
        used[static_cast<std::size_t>(piece)] = true;
        for (int c : g.curves) {
            if (piece_of_curve.count(c) != 0)
                return cli::refuse(d.geometry_line, "curve %d of %s belongs to two physical curves", c, file);
            piece_of_curve[c] = piece;
        }
    }
    for (std::size_t k = 0; k < d.curves.size(); ++k)
        if (!used[k])
            return cli::refuse(d.curves[k].line, "%s has no physical curve \"%s\"", file, d.curves[k].name.c_str());
    for (int c : reply.curves)
        if (piece_of_curve.count(c) == 0)
            return cli::refuse(d.geometry_line,
                               "curve %d of %s belongs to no physical curve; name it, the name selects its condition",
                               c, file);
    return cli::accepted();
}

// Turns the line records of the matched curves into segments, in order of curve tag and then of
// the reply. It also establishes what chain_segments relies on: both nodes of a segment are in
// node_at, with finite coordinates.
Refusal read_segments(const Description& d, const Reply& reply, const std::map<int, int>& piece_of_curve,
                      std::vector<Segment>& out) {
    for (const auto& [curve, piece] : piece_of_curve) {
        const auto lines = reply.lines_of_curve.find(curve);
        if (lines == reply.lines_of_curve.end()) continue;
        for (const LineRecord& r : lines->second) {
            if (r.type != 1 && r.type != 8)
                return cli::refuse(d.geometry_line, "curve %d of %s has elements of gmsh type %d, not lines", curve,
                                   d.geometry_file.c_str(), r.type);
            for (std::size_t node : {r.a, r.b}) {
                const auto at = reply.node_at.find(node);
                if (at == reply.node_at.end())
                    return cli::refuse(d.geometry_line,
                                       "gmsh could not read %s: a line element names node %zu, which "
                                       "it does not list",
                                       d.geometry_file.c_str(), node);
                if (!std::isfinite(at->second.x) || !std::isfinite(at->second.y))
                    return cli::refuse(d.geometry_line, "node %zu of %s has a coordinate that is not a finite number",
                                       node, d.geometry_file.c_str());
            }
            out.push_back({r.a, r.b, piece});
        }
    }
    // A curve without line records is skipped above, so this is where a file whose matched curves
    // all lack them is refused.
    if (out.empty()) return cli::refuse(d.geometry_line, "%s has no line elements", d.geometry_file.c_str());
    return cli::accepted();
}

// Closed loops of segments, each walked from its first unused segment.
Refusal chain_segments(const Description& d, const std::vector<Segment>& segments,
                       const std::map<std::size_t, Point>& node_at, Layout& layout) {
    // For each node, the indices of the segments that touch it. With exactly two at every node,
    // which the next loop enforces, the segments fall apart into separate closed loops, and a walk
    // can neither branch nor get stuck.
    std::map<std::size_t, std::vector<std::size_t>> at_node;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        at_node[segments[s].a].push_back(s);
        at_node[segments[s].b].push_back(s);
    }
    for (const auto& [node, list] : at_node) {
        if (list.size() != 2) {
            const Point p = node_at.at(node);
            return cli::refuse(d.geometry_line,
                               "the curves of %s do not close into boundaries: %zu line elements meet at (%.6g, %.6g)",
                               d.geometry_file.c_str(), list.size(), p.x, p.y);
        }
    }
    std::vector<bool> used(segments.size(), false);
    for (std::size_t first = 0; first < segments.size(); ++first) {
        if (used[first]) continue;
        Chain chain;
        chain.line = d.geometry_line;
        chain.boundary = static_cast<int>(layout.chains.size()) + 1;
        std::size_t s = first, from = segments[first].a;
        // Segments (1,2), (3,2), (3,1) give the elements 1 to 2, 2 to 3 and 3 to 1: the second is
        // turned round, and the walk stops when it is back at the used first one. The first
        // segment's node order sets the direction of the whole loop.
        while (!used[s]) {
            used[s] = true;
            const std::size_t to = segments[s].a == from ? segments[s].b : segments[s].a;
            chain.elements.push_back({node_at.at(from), node_at.at(to), segments[s].piece});
            const std::vector<std::size_t>& next = at_node[to];
            // Picks the other segment at the node by index, not by its nodes, so a loop of just
            // two segments between the same two nodes is walked correctly too.
            s = next[0] == s ? next[1] : next[0];
            from = to;
        }
        layout.chains.push_back(chain);
    }
    return cli::accepted();
}

// The folder the reader may read in: the description's, which the
// geometry file must lie in.
bool sandbox_folder(const Description& d, std::string& folder) {
    const std::filesystem::path given(d.geometry_file);
    // An absolute name or one with a \"..\" component could lead out of the folder, so either is
    // refused before any path is formed.
    if (given.is_absolute()) return false;
    for (const auto& part : given)
        if (part == "..") return false;
    const std::string& path = d.geometry_path;
    if (path.size() < d.geometry_file.size() ||
        path.compare(path.size() - d.geometry_file.size(), std::string::npos, d.geometry_file) != 0)
        return false;
    // The path must end in the given name, and what precedes it is the folder: "cases/a/wing.geo"
    // with "wing.geo" leaves "cases/a/". A bare name leaves nothing, which becomes "." because
    // chdir refuses an empty path.
    folder = path.substr(0, path.size() - d.geometry_file.size());
    if (folder.empty()) folder = ".";
    return true;
}

}  // namespace

// Checks the path, runs the reader, parses its reply, matches curves to tables and chains the
// elements. Each step relies on the ones before it, and the first refusal ends the call. The
// layout is not touched until the segments have passed their checks.
cli::Refusal read_gmsh_boundaries(const Description& d, Layout& layout) {
    const char* file = d.geometry_file.c_str();
    std::string folder;
    if (!sandbox_folder(d, folder))
        return cli::refuse(d.geometry_line, "the geometry file \"%s\" must lie in the description's folder", file);
    if (!std::filesystem::is_regular_file(d.geometry_path))
        return cli::refuse(d.geometry_line, "cannot open the geometry file \"%s\"", file);
    const std::string reader = reader_path();
    if (reader.empty() || access(reader.c_str(), X_OK) != 0)
        return cli::refuse(d.geometry_line,
                           "reading %s needs gmsh's reader, which is not installed: install the package bem2d-gmsh",
                           file);
    const bool mesh_file = std::filesystem::path(d.geometry_file).extension() == ".msh";
    std::vector<std::string> args{d.geometry_file};
    // A .geo file still has to be meshed, so each table's name and element count follow the file
    // name as a pair of arguments. A .msh file already has its elements and is passed alone.
    if (!mesh_file) {
        for (const Piece& p : d.curves) {
            args.push_back(p.name);
            args.push_back(std::to_string(p.elements));
        }
    }
    const int seconds = time_limit();
    const ReaderRun run = run_reader(reader, folder, args, seconds);
    if (!run.failure.empty())
        return cli::refuse(d.geometry_line, "cannot start gmsh's reader: %s", run.failure.c_str());
    Reply reply;
    std::string wrong;
    // A reply is parsed only after a normal exit with status 0. `wrong` is filled only in that
    // case; otherwise failure_text supplies the reason.
    const bool finished = !run.timed_out && !run.too_long && run.signal == 0 && run.status == 0;
    if (!finished || !parse_reply(run.reply, reply, wrong))
        return cli::refuse(d.geometry_line, "gmsh could not read %s: %s", file,
                           finished ? wrong.c_str() : failure_text(run, seconds).c_str());
    if (reply.error_kind == "open" || reply.error_kind == "check")
        return cli::refuse(d.geometry_line, "gmsh could not read %s: %s", file, reply.error.c_str());
    std::map<int, int> piece_of_curve;
    // Runs before the "mesh" error is reported, so a curve without a table, or a table without a
    // curve, is named first even when meshing failed as well.
    if (Refusal r = curve_pieces(d, reply, piece_of_curve); r.refused) return r;
    if (reply.error_kind == "mesh")
        return cli::refuse(d.geometry_line, "gmsh could not mesh the curves of \"%s\": %s", file, reply.error.c_str());
    if (mesh_file)
        for (const Piece& p : d.curves)
            if (p.elements > 0)
                return cli::refuse(p.line, "%s is a mesh: its elements are given, %s takes no element count", file,
                                   ("curve \"" + p.name + "\"").c_str());
    std::vector<Segment> segments;
    if (Refusal r = read_segments(d, reply, piece_of_curve, segments); r.refused) return r;
    layout.pieces = d.curves;
    return chain_segments(d, segments, reply.node_at, layout);
}

}  // namespace bem_prepare
