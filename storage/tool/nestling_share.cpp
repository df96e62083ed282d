// nestling-share: shared app storage on the simulated device, for people who debug it. One JSON
// line per result; errors print one line and exit 1, a bad command line exits 2.
#include <signal.h>

#include <chrono>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/android_files/file_service_host.h"
#include "platform/android_files/simulated_device.h"
#include "platform/android_files/simulated_file_service_library.h"
#include "platform/native_io/native_fs.h"
#include "storage/android/file_interface_connection.h"
#include "storage/file_interface_extensions.h"
#include "storage/root_path.h"
#include "storage/simple_file_interface.h"
#include "storage/tool/share_command_line.h"

namespace {

using storage::tool::ShareCommandLine;
namespace android = platform::android;

// File names and contents may be invalid UTF-8, on which dump throws by default; here such bytes
// are replaced. std::endl flushes, so a reader of the pipe gets the line even while the process
// goes on to wait in `serve` or `lock --hold`.
void Print(const nlohmann::json& line) {
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

int Fail(const std::string& why) {
    std::cerr << "nestling-share: " << why << "\n";
    return 1;
}

// Hosts the file service until SIGINT or SIGTERM. The host is a local, so it lives through the
// wait and is destroyed by the ordinary return, which a signal's default action would not allow.
int Serve(const ShareCommandLine& line) {
    // Blocked before the service's threads start, so only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so this has to come before Start.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    auto host = android::FileServiceHost::Start(line.device, line.app);
    if (!host) return Fail(host.error().Text());
    Print({{"serving", line.app}, {"storage", (*host)->StorageFolder()}});
    int signal = 0;
    // A blocked signal stays pending, so one that arrived during the start ends this wait at once.
    sigwait(&stop, &signal);
    return 0;
}

// Without its leading slashes, "/a/b" names the same entry as "a/b", beneath the storage root and
// not the device's.
std::string Under(const storage::IFileInterface& fi, std::string path) {
    while (path.starts_with('/')) path.erase(0, 1);
    return storage::JoinUnderRoot(fi.RootPath(), path);
}

// Carries out a file command on the app's own storage or a peer's, which look alike through the
// interface. ParseShareCommandLine has already checked the number of arguments, so args[0] and
// args[1] are used without a test. With several paths the first failure ends the command; earlier
// paths keep their effects and their printed lines.
int Run(storage::IFileInterface& fi, const ShareCommandLine& line) {
    const auto& args = line.arguments;
    // Gives the exit code, 0 for success, so `if (int failed = check(...))` is entered only on
    // failure.
    auto check = [](const core::Status& status) { return status ? 0 : Fail(status.error().Text()); };
    if (line.command == "ls") {
        for (const std::string& path : args) {
            auto files = fi.GetFiles(Under(fi, path), std::nullopt, storage::SearchOption::TopDirectoryOnly);
            if (!files) return Fail(files.error().Text());
            auto directories =
                fi.GetDirectories(Under(fi, path), std::nullopt, storage::SearchOption::TopDirectoryOnly);
            if (!directories) return Fail(directories.error().Text());
            Print({{"path", path}, {"files", *files}, {"directories", *directories}});
        }
    } else if (line.command == "cat") {
        for (const std::string& path : args) {
            auto text = storage::ReadAllText(fi, Under(fi, path));
            if (!text) return Fail(text.error().Text());
            Print({{"path", path}, {"text", *text}});
        }
    } else if (line.command == "put") {
        // The count decides, not the text: an empty TEXT writes an empty text, while no TEXT reads
        // standard input to its end, white space included.
        std::string text = args.size() == 2 ? args[1] : std::string(std::istreambuf_iterator<char>(std::cin), {});
        if (int failed = check(storage::WriteAllText(fi, Under(fi, args[0]), text))) return failed;
        Print({{"path", args[0]}, {"written", text.size()}});
    } else if (line.command == "rm") {
        for (const std::string& path : args) {
            // Tried as a file first. Only if that fails and the path is a directory is it deleted
            // with everything in it; otherwise the first error is the one reported. A missing path
            // counts as deleted where DeleteFile accepts a missing file, as SimpleFileInterface
            // does.
            core::Status removed = fi.DeleteFile(Under(fi, path));
            if (!removed) {
                auto isDirectory = fi.DirectoryExists(Under(fi, path));
                if (isDirectory && *isDirectory) removed = fi.DeleteDirectory(Under(fi, path));
            }
            if (int failed = check(removed)) return failed;
            Print({{"path", path}, {"deleted", true}});
        }
    } else if (line.command == "mv") {
        if (int failed = check(fi.MoveFile(Under(fi, args[0]), Under(fi, args[1])))) return failed;
        Print({{"moved", args[0]}, {"to", args[1]}});
    } else if (line.command == "mkdir") {
        for (const std::string& path : args) {
            if (int failed = check(fi.CreateDirectory(Under(fi, path)))) return failed;
            Print({{"path", path}, {"created", true}});
        }
    } else if (line.command == "lock") {
        auto lock = fi.CreateLockFile(Under(fi, args[0]));
        if (!lock) return Fail(lock.error().Text());
        // A refused lock is a result, not an error: it prints false and the exit code stays 0. By
        // then CreateLockFile has already created or emptied the file.
        bool locked = static_cast<bool>((*lock)->Lock());
        Print({{"locked", locked}});
        // The lock object lives to the end of this block, so the sleep is what keeps the lock
        // held; without --hold it ends at once.
        if (locked && line.holdSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(*line.holdSeconds));
    }
    return 0;
}

}  // namespace

// Picks the least each command needs: `serve` starts a host, `others` only asks the library, and
// the rest run on a file interface. Without --peer that is the app's own folder, opened directly;
// with it, the interface of a connection to the peer's service.
int main(int argc, char** argv) {
    auto line = storage::tool::ParseShareCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line) {
        std::cerr << "nestling-share: " << line.error().Text() << "\n" << storage::tool::kShareUsage << "\n";
        return 2;
    }
    // Checked before the first use of the name, which goes on to choose the storage folder.
    if (auto valid = android::CheckPackageName(line->app); !valid) return Fail(valid.error().Text());
    if (line->command == "serve") return Serve(*line);
    auto library = std::make_shared<android::SimulatedFileServiceLibrary>(line->device, line->app);
    if (line->command == "others") {
        std::vector<std::string> others;
        // The list is about other apps, so the caller's own name is dropped should the library
        // report it.
        for (const std::string& name : library->GetOthers())
            if (name != line->app) others.push_back(name);
        Print({{"others", others}});
        return 0;
    }
    if (!line->peer) {
        std::string own = android::StorageFolder(line->device, line->app);
        // Makes the folder first, so the commands also work for an app that has stored nothing
        // yet.
        if (auto made = platform::native_io::CreateDirectories(own); !made) return Fail(made.error().Text());
        storage::SimpleFileInterface fi(own);
        return Run(fi, *line);
    }
    storage::android::FileServiceContext context{library};
    context.bindTimeout = std::chrono::milliseconds(5000);
    storage::android::FileInterfaceConnection::Connection connection;
    if (!storage::android::FileInterfaceConnection::TryCreate(context, *line->peer, connection))
        return Fail("cannot connect to the file service of " + *line->peer);
    // Run returns its failures as a code, so the connection is disposed of after a failed command
    // too. The interface belongs to the connection and is used only before that.
    int result = Run(*connection->FileInterface(), *line);
    connection->Dispose();
    return result;
}
