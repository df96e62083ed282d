/*
 * Checks an address, finds the opener program and starts it as a detached grandchild process,
 * reporting whether its exec worked. What needs allocation or the environment is done before the
 * first fork. The parent then reaps the middle child and reads the pipe: end of file means the
 * exec succeeded, an errno value means it did not.
 */
#include "platform/system/desktop_url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/log.h"
#include "platform/system/url_check.h"

#if defined(__linux__)
#include <linux/close_range.h>
#endif

namespace platform {
namespace {

// The program's full path: found before forking, since the child may only make calls that are
// safe after a fork in a process with threads.
std::string Resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        // An empty entry is skipped, not read as the current directory: "/a::/b" tries /a and then
        // /b.
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace

core::Status DesktopUrlOpener::Open(const std::string& url) {
    if (auto checked = CheckOpenableUrl(url); !checked) return checked;
    const std::string program = Resolve(_program);
    if (program.empty()) return core::Fail(core::ErrorCode::Unavailable, "cannot open addresses: no " + _program);
    // Built before the fork because the child may not allocate; execv takes char* but leaves the
    // strings unchanged.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return core::Fail(core::ErrorCode::Io, std::string("cannot open addresses: ") + std::strerror(errno));
    // Started twice removed, so the opener belongs to init and is never left a zombie of ours;
    // the pipe closes at its exec, or carries the reason the exec failed.
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return core::Fail(core::ErrorCode::Io, std::string("cannot open addresses: ") + std::strerror(error));
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t opener = ::fork();
        // Where the system has it, close_range marks descriptors from 3 up close-on-exec instead
        // of closing them, so the pipe can still carry a failed exec's errno.
        if (opener == 0) {
#if defined(__linux__) && defined(CLOSE_RANGE_CLOEXEC)
            ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
#endif
            ::execv(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    // The read meets end of file once no write end is left, so the parent's own copy had to be
    // closed first.
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return core::Fail(core::ErrorCode::Io, "cannot open addresses: the opener could not be started");
    // A whole int arrives when execv fails, as for an executable file in no known format
    // (ENOEXEC).
    if (got == static_cast<ssize_t>(sizeof execError))
        return core::Fail(core::ErrorCode::Unavailable,
                          "cannot open addresses: " + program + ": " + std::strerror(execError));
    core::Log::Info("Opened " + url);
    return {};
}

}  // namespace platform
