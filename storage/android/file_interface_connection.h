#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/tasks/task.h"
#include "platform/android_files/file_service_library.h"
#include "storage/action_queue_runner.h"
#include "storage/android/android_core_app_file_interface.h"

namespace storage::android {

// What a connection needs of the app: the file-service library (on a device, the platform's; here
// the simulated one), the runner that carries events to the main thread, and how long the blocking
// TryCreate waits.
struct FileServiceContext {
    std::shared_ptr<platform::android::IFileServiceLibrary> library;
    ActionQueueRunner* runner = &ActionQueueRunner::Shared();
    std::chrono::milliseconds bindTimeout{20000};
};

// A binding to one app's file service, and through it that app's storage (FileInterface). The
// library calls back on a thread of its own; the state is published there, the events other than
// OnConnectedThreaded are raised on the main thread through the runner. A connection that is
// disposed, or that loses its service, disposes of its file interface: later operations on it fail
// with "Object was disposed". Callbacks that arrive after Dispose end the binding and make nothing.
class FileInterfaceConnection final : public platform::android::IConnectionCallbacks,
                                      public std::enable_shared_from_this<FileInterfaceConnection> {
    struct Private {};

public:
    enum class ConnectionState : std::int32_t { None = 0, Connected = 1, NotConnected = 2 };
    using Connection = std::shared_ptr<FileInterfaceConnection>;

    // Binds and waits, sleeping in steps of 5 ms for at most the context's bindTimeout. True with
    // `connection` set when connected; false when the binding could not start, was refused or
    // never answered ("Waited for connection for {0} ms but did not connect!").
    static bool TryCreate(const FileServiceContext& context, const std::string& packageName, Connection& connection);
    // Binds and waits on the main thread, woken through the runner; none when the binding could not
    // start or was refused. A stop ends the wait: the connection is disposed and the task ends
    // cancelled.
    static core::Task<Connection> TryCreateAsync(FileServiceContext context, std::string packageName,
                                                 std::stop_token token);
    // The apps that offer the service, this one possibly among them.
    static std::vector<std::string> GetOthersNames(const FileServiceContext& context);
    // A connection to every other app's service that could be bound ("Failed to connect to:" and
    // the name for each that could not).
    static std::vector<Connection> GetOthers(const FileServiceContext& context);
    static void Unbind(FileInterfaceConnection& connection);

    FileInterfaceConnection(Private, FileServiceContext context, std::string packageName);
    ~FileInterfaceConnection() override;

    const std::string& PackageName() const { return _packageName; }
    ConnectionState State() const { return _connectionState.load(std::memory_order_acquire); }
    // None unless connected.
    std::shared_ptr<AndroidCoreAppFileInterface> FileInterface() const;
    void Dispose();

    // Main thread.
    core::Event<std::shared_ptr<AndroidCoreAppFileInterface>> OnConnected;
    core::Event<> OnDisconnected;
    core::Event<> OnDied;
    core::Event<> OnNullBinding;
    // On the library's thread, the moment the service is bound. Add before binding.
    using ThreadedHandler = std::function<void(const std::shared_ptr<AndroidCoreAppFileInterface>&)>;
    void AddOnConnectedThreaded(ThreadedHandler handler);

    // The library's callbacks.
    void SetNativeObject(std::shared_ptr<platform::android::INativeConnection> nativeObject) override;
    void Connected(std::shared_ptr<platform::android::IFileService> service) override;
    void NullBinding() override;
    void Died() override;
    void Disconnected() override;

    // Calls `wake` once the state leaves None, at once when it already has. Any thread.
    void WhenStateChanges(std::function<void()> wake);

private:
    static Connection Make(const FileServiceContext& context, const std::string& packageName);
    bool StartBinding();
    void Lost(core::Event<> FileInterfaceConnection::*event);
    void SetState(ConnectionState state);

    const FileServiceContext _context;
    const std::string _packageName;
    std::atomic<ConnectionState> _connectionState{ConnectionState::None};

    mutable std::mutex _mutex;
    bool _disposed = false;
    std::shared_ptr<AndroidCoreAppFileInterface> _fileInterface;
    std::shared_ptr<platform::android::INativeConnection> _nativeObject;
    std::vector<ThreadedHandler> _onConnectedThreaded;
    std::vector<std::function<void()>> _stateWaiters;
};

}  // namespace storage::android
