/*
 * Starts a helper program for a test, with pipes on its standard input and output, and makes sure
 * it does not outlive its object. Spawn creates the pipes and the process, ReadLine takes the
 * output line by line, and CloseInput signals the end of input. Wait collects the exit status and
 * keeps it. For a normal exit, call CloseInput and then Wait, as the destructor kills a child that
 * has not been reaped.
 */
#include "tests/storage/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace storage::testing {

// The first argument must be the program's path, as posix_spawn does not search PATH. The result
// is null if a pipe or the process cannot be made.
std::unique_ptr<ChildProcess> ChildProcess::Spawn(const std::vector<std::string>& argv) {
    int input[2], output[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the
    // write end of its own input, it would never see that input end.
    if (::pipe2(input, O_CLOEXEC) != 0) return nullptr;
    if (::pipe2(output, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so descriptors 0 and 1 stay
    // open in the child.
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    // The child's ends are closed here as well. While this process held output[1] open, ReadLine
    // would see no end of file after the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        return nullptr;
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, input[1], output[0]));
}

ChildProcess::~ChildProcess() {
    CloseInput();
    if (!_reaped) {
        Kill(SIGKILL);
        Wait();
    }
    ::close(_output);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // One read can bring several lines: of "a\nb" the call returns "a" and keeps "b" for the
        // next one.
        if (auto end = _buffered.find('\n'); end != std::string::npos) {
            std::string line = _buffered.substr(0, end);
            _buffered.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{_output, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the time left is worked out
        // again and ends the loop once it is used up.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[256];
        ssize_t got = ::read(_output, chunk, sizeof chunk);
        if (got <= 0) return std::nullopt;
        _buffered.append(chunk, static_cast<std::size_t>(got));
    }
}

void ChildProcess::CloseInput() {
    if (_input >= 0) ::close(_input);
    // The mark of -1 makes a second call do nothing, so a descriptor number that has since been
    // reused is not closed by mistake.
    _input = -1;
}

void ChildProcess::Kill(int signal) {
    // Once the child is reaped, its process id may belong to another process, so no signal is
    // sent.
    if (!_reaped) ::kill(_pid, signal);
}

int ChildProcess::Wait() {
    if (_reaped) return _status;
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0) {
        if (errno != EINTR) return _status = -1;
    }
    _reaped = true;
    // Follows the shell's convention for signals: a child ended by SIGKILL, signal 9, gives 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _status;
}

std::string BuiltProgram(const std::string& name) { return std::string(NESTLING_BUILD_DIR) + "/bin/" + name; }

}  // namespace storage::testing
