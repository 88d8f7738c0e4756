// Landlock limits which files can be reached, seccomp which system calls
// can be made at all; either alone leaves a gap (no Landlock on an older
// kernel; seccomp cannot see a path), so both are used. A forbidden call
// traps: the handler writes one line on the reply pipe (fd 3) and ends the
// process, so that the parent can say what the file tried to do.
#include "bem_gmsh_reader/confine_process.hpp"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace bem_gmsh_reader {
namespace {

constexpr int kReplyFd = 3;

// The Landlock rights of each ABI version (the header may be older than
// the kernel, or newer).
constexpr std::uint64_t kAbi1 = (1ULL << 13) - 1;  // execute .. make_sym
constexpr std::uint64_t kRefer = 1ULL << 13;       // ABI 2
constexpr std::uint64_t kTruncate = 1ULL << 14;    // ABI 3
constexpr std::uint64_t kIoctlDev = 1ULL << 15;    // ABI 5
constexpr std::uint64_t kReadFile = 1ULL << 2, kReadDir = 1ULL << 3;

struct RulesetAttr {
    std::uint64_t handled_access_fs;
};
struct PathBeneathAttr {
    std::uint64_t allowed_access;
    std::int32_t parent_fd;
} __attribute__((packed));

// Write-free, allocation-free: what a trapped call was, as a word.
const char* category(int call) {
    switch (call) {
        case SYS_execve:
        case SYS_execveat:
        case SYS_fork:
        case SYS_vfork:
        case SYS_clone:
        case SYS_ptrace: return "process";
        case SYS_socket:
        case SYS_socketpair:
        case SYS_connect:
        case SYS_bind:
        case SYS_listen: return "network";
        case SYS_kill:
        case SYS_tkill:
        case SYS_tgkill: return "signal";
        default: return "file";
    }
}

void write_text(const char* s) {
    std::size_t n = std::strlen(s);
    while (n > 0) {
        const ssize_t w = write(kReplyFd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<std::size_t>(w);
    }
}

void on_forbidden_call(int, siginfo_t* info, void*) {
    char number[24];
    int call = info->si_syscall, k = 0;
    char digits[24];
    do {
        digits[k++] = static_cast<char>('0' + call % 10);
        call /= 10;
    } while (call > 0 && k < 20);
    for (int i = 0; i < k; ++i) number[i] = digits[k - 1 - i];
    number[k] = '\0';
    write_text("forbidden ");
    write_text(category(info->si_syscall));
    write_text(" ");
    write_text(number);
    write_text("\n");
    _exit(3);
}

bool landlock(std::string& reason) {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, 1U /* LANDLOCK_CREATE_RULESET_VERSION */);
    if (abi < 1) return true;  // no Landlock on this kernel: seccomp and the Include check remain
    std::uint64_t handled = kAbi1;
    if (abi >= 2) handled |= kRefer;
    if (abi >= 3) handled |= kTruncate;
    if (abi >= 5) handled |= kIoctlDev;
    RulesetAttr attr{handled};
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0U));
    if (ruleset < 0) return reason = std::string("landlock: ") + std::strerror(errno), false;
    const int folder = open(".", O_PATH | O_CLOEXEC | O_DIRECTORY);
    PathBeneathAttr beneath{kReadFile | kReadDir, folder};
    const bool ok = folder >= 0 &&
                    syscall(SYS_landlock_add_rule, ruleset, 1 /* LANDLOCK_RULE_PATH_BENEATH */, &beneath, 0U) == 0 &&
                    syscall(SYS_landlock_restrict_self, ruleset, 0U) == 0;
    if (!ok) reason = std::string("landlock: ") + std::strerror(errno);
    if (folder >= 0) close(folder);
    close(ruleset);
    return ok;
}

// A condition on argument `index` (libseccomp's SCMP_A* macros are C
// compound literals).
scmp_arg_cmp argument(unsigned index, scmp_compare op, scmp_datum_t a, scmp_datum_t b = 0) {
    return scmp_arg_cmp{index, op, a, b};
}

// The calls that make, change or remove a file, answered by `action`.
bool add_file_changes(scmp_filter_ctx ctx, std::uint32_t action) {
    const int calls[] = {
        SCMP_SYS(creat),     SCMP_SYS(mkdir),       SCMP_SYS(mkdirat),      SCMP_SYS(rmdir),       SCMP_SYS(unlink),
        SCMP_SYS(unlinkat),  SCMP_SYS(rename),      SCMP_SYS(renameat),     SCMP_SYS(renameat2),   SCMP_SYS(link),
        SCMP_SYS(linkat),    SCMP_SYS(symlink),     SCMP_SYS(symlinkat),    SCMP_SYS(chmod),       SCMP_SYS(fchmod),
        SCMP_SYS(fchmodat),  SCMP_SYS(chown),       SCMP_SYS(fchown),       SCMP_SYS(lchown),      SCMP_SYS(fchownat),
        SCMP_SYS(truncate),  SCMP_SYS(ftruncate),   SCMP_SYS(mknod),        SCMP_SYS(mknodat),     SCMP_SYS(utime),
        SCMP_SYS(utimes),    SCMP_SYS(utimensat),   SCMP_SYS(futimesat),    SCMP_SYS(setxattr),    SCMP_SYS(lsetxattr),
        SCMP_SYS(fsetxattr), SCMP_SYS(removexattr), SCMP_SYS(lremovexattr), SCMP_SYS(fremovexattr)};
    for (int call : calls)
        if (seccomp_rule_add(ctx, action, call, 0) != 0) return false;
    // An open for writing, creating or truncating, whichever flag says so.
    const unsigned long flags[] = {O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND};
    for (unsigned long f : flags) {
        if (seccomp_rule_add(ctx, action, SCMP_SYS(open), 1, argument(1, SCMP_CMP_MASKED_EQ, f, f)) != 0) return false;
        if (seccomp_rule_add(ctx, action, SCMP_SYS(openat), 1, argument(2, SCMP_CMP_MASKED_EQ, f, f)) != 0)
            return false;
    }
    return true;
}

bool load(scmp_filter_ctx ctx, std::string& reason) {
    const int rc = seccomp_load(ctx);
    seccomp_release(ctx);
    if (rc != 0) reason = std::string("seccomp: ") + std::strerror(-rc);
    return rc == 0;
}

}  // namespace

bool confine_process(std::string& reason) {
    struct sigaction sa {};
    sa.sa_sigaction = on_forbidden_call;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGSYS, &sa, nullptr) != 0) return reason = "sigaction", false;
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return reason = "no_new_privs", false;
    if (!landlock(reason)) return false;

    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ALLOW);
    if (ctx == nullptr) return reason = "seccomp_init", false;
    const std::uint32_t trap = SCMP_ACT_TRAP;
    const int stopped[] = {SCMP_SYS(execve),
                           SCMP_SYS(execveat),
                           SCMP_SYS(fork),
                           SCMP_SYS(vfork),
                           SCMP_SYS(ptrace),
                           SCMP_SYS(socket),
                           SCMP_SYS(socketpair),
                           SCMP_SYS(connect),
                           SCMP_SYS(bind),
                           SCMP_SYS(listen),
                           SCMP_SYS(kill),
                           SCMP_SYS(tkill),
                           SCMP_SYS(process_vm_writev),
                           SCMP_SYS(process_vm_readv)};
    bool ok = true;
    for (int call : stopped) ok = ok && seccomp_rule_add(ctx, trap, call, 0) == 0;
    // Threads may be made, processes not: glibc's clone3 is refused so that
    // it falls back on clone, whose flags the filter can see.
    ok = ok && seccomp_rule_add(ctx, trap, SCMP_SYS(clone), 1, argument(0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)) == 0;
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    // A signal to itself only (abort); none to the parent or anyone else.
    ok = ok && seccomp_rule_add(ctx, trap, SCMP_SYS(tgkill), 1,
                                argument(0, SCMP_CMP_NE, static_cast<scmp_datum_t>(getpid()))) == 0;
    // Calls that open files out of the filter's sight.
    for (int call : {SCMP_SYS(openat2), SCMP_SYS(io_uring_setup), SCMP_SYS(io_uring_enter), SCMP_SYS(io_uring_register),
                     SCMP_SYS(name_to_handle_at), SCMP_SYS(open_by_handle_at)})
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), call, 0) == 0;
    ok = ok && add_file_changes(ctx, SCMP_ACT_ERRNO(EACCES));
    if (!ok) {
        seccomp_release(ctx);
        return reason = "seccomp rules", false;
    }
    return load(ctx, reason);
}

bool forbid_file_changes(std::string& reason) {
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ALLOW);
    if (ctx == nullptr) return reason = "seccomp_init", false;
    if (!add_file_changes(ctx, SCMP_ACT_TRAP)) {
        seccomp_release(ctx);
        return reason = "seccomp rules", false;
    }
    return load(ctx, reason);
}

}  // namespace bem_gmsh_reader
