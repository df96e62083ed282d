#pragma once
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace storage::testing {

// A real child process with its standard input and output piped, started with posix_spawn.
// Killed and reaped when destroyed.
class ChildProcess {
public:
    static std::unique_ptr<ChildProcess> Spawn(const std::vector<std::string>& argv);
    ~ChildProcess();

    // The next line of its output, without the newline; none at the end or after `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void CloseInput();
    void Kill(int signal);
    // The exit status (128 + the signal for a killed child).
    int Wait();

private:
    ChildProcess(pid_t pid, int input, int output) : _pid(pid), _input(input), _output(output) {}
    pid_t _pid;
    int _input;
    int _output;
    bool _reaped = false;
    int _status = 0;
    std::string _buffered;
};

// A program of the build, by name.
std::string BuiltProgram(const std::string& name);

}  // namespace storage::testing
