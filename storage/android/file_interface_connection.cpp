/*
 * Connects to an app's file service through the library and tells waiters, threaded handlers and
 * main-thread events what became of it. A connection is made first and then bound with
 * StartBinding; the outcome comes in through SetNativeObject and through Connected, NullBinding,
 * Died or Disconnected. Those last four change the state, which TryCreate polls and TryCreateAsync
 * waits on, and queue an event on the runner. One mutex guards the interface, native object,
 * handlers, waiters and disposed flag, and is released before handlers, waiters or the library are
 * called.
 */
#include "storage/android/file_interface_connection.h"

#include <thread>

#include "core/log.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/continuation.h"
#include "storage/android/file_interface_constants.h"

namespace storage::android {

namespace {

// Resumes a task waiting in TryCreateAsync on the main thread, once: when the state changes or the
// stop is requested, whichever comes first.
class StateChange {
public:
    StateChange(FileInterfaceConnection& connection, ActionQueueRunner& runner, std::stop_token token)
        : _connection(connection), _runner(runner), _token(std::move(token)) {}

    bool await_ready() const {
        return _connection.State() != FileInterfaceConnection::ConnectionState::None || _token.stop_requested();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        auto wake = std::make_shared<Wake>(handle, _runner);
        // If a stop was already requested, the callback runs inside this constructor. Fire merely
        // queues the resume, so the coroutine is not resumed in place while it is still
        // suspending.
        _stop.emplace(_token, [wake] { wake->Fire(); });
        // Runs wake at once if the state changed since await_ready, so the change is not missed.
        // After a stop the wake stays listed and does nothing when it fires.
        _connection.WhenStateChanges([wake] { wake->Fire(); });
    }
    void await_resume() {}

private:
    struct Wake {
        template <class P>
        Wake(std::coroutine_handle<P> handle, ActionQueueRunner& to)
            : continuation(std::make_shared<core::Continuation>(handle)), runner(to) {}
        void Fire() {
            // exchange lets one caller through, even when a stop and a state change arrive on two
            // threads; a second Resume would hit a coroutine that has moved on.
            if (fired.exchange(true)) return;
            runner.Add([c = continuation] { c->Resume(); });
        }
        std::shared_ptr<core::Continuation> continuation;
        ActionQueueRunner& runner;
        std::atomic<bool> fired{false};
    };

    FileInterfaceConnection& _connection;
    ActionQueueRunner& _runner;
    std::stop_token _token;
    std::optional<std::stop_callback<std::function<void()>>> _stop;
};

}  // namespace

FileInterfaceConnection::FileInterfaceConnection(Private, FileServiceContext context, std::string packageName)
    : _context(std::move(context)), _packageName(std::move(packageName)) {
    NESTLING_ASSERT(_context.library && _context.runner, "a connection needs the library and a runner");
}

FileInterfaceConnection::~FileInterfaceConnection() { Dispose(); }

FileInterfaceConnection::Connection FileInterfaceConnection::Make(const FileServiceContext& context,
                                                                  const std::string& packageName) {
    return std::make_shared<FileInterfaceConnection>(Private{}, context, packageName);
}

bool FileInterfaceConnection::StartBinding() {
    // weak_from_this needs a shared_ptr owner, so binding cannot start in the constructor and Make
    // comes first. The weak pointer does not itself keep the connection alive.
    return _context.library->GetBound(weak_from_this(), _packageName, FileInterfaceConstants::ServerClassName);
}

bool FileInterfaceConnection::TryCreate(const FileServiceContext& context, const std::string& packageName,
                                        Connection& connection) {
    connection = nullptr;
    Connection made = Make(context, packageName);
    if (!made->StartBinding()) return false;
    // Blocks the calling thread, looking every 5 ms: with a bindTimeout of 20 ms it sleeps about
    // four times. The state change does not pass through the runner, so no RunPending is needed
    // meanwhile.
    constexpr auto kStep = std::chrono::milliseconds(5);
    auto deadline = std::chrono::steady_clock::now() + context.bindTimeout;
    while (made->State() == ConnectionState::None && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kStep);
    // Read afresh, so a connection made right at the deadline still counts.
    switch (made->State()) {
        case ConnectionState::Connected:
            connection = std::move(made);
            return true;
        case ConnectionState::None:
            core::Log::Error("Waited for connection for " + std::to_string(context.bindTimeout.count()) +
                             " ms but did not connect!");
            break;
        case ConnectionState::NotConnected:
            break;
    }
    made->Dispose();
    return false;
}

// Takes its arguments by value, since the coroutine's frame must own them across suspensions.
core::Task<FileInterfaceConnection::Connection> FileInterfaceConnection::TryCreateAsync(FileServiceContext context,
                                                                                        std::string packageName,
                                                                                        std::stop_token token) {
    Connection connection = Make(context, packageName);
    if (!connection->StartBinding()) co_return nullptr;
    while (connection->State() == ConnectionState::None && !token.stop_requested())
        co_await StateChange(*connection, *context.runner, token);
    // Tested before the state, so a stop wins even over a connection that succeeded, which is then
    // released.
    if (token.stop_requested()) {
        connection->Dispose();
        throw core::OperationCancelled{};
    }
    if (connection->State() != ConnectionState::Connected) {
        connection->Dispose();
        co_return nullptr;
    }
    co_return connection;
}

std::vector<std::string> FileInterfaceConnection::GetOthersNames(const FileServiceContext& context) {
    return context.library->GetOthers();
}

std::vector<FileInterfaceConnection::Connection> FileInterfaceConnection::GetOthers(const FileServiceContext& context) {
    std::vector<Connection> connections;
    // Tried one after another, so silent services add up: three with a bindTimeout of 1000 ms take
    // about 3 seconds.
    for (const std::string& name : GetOthersNames(context)) {
        if (name == context.library->PackageName()) continue;
        Connection connection;
        if (TryCreate(context, name, connection))
            connections.push_back(std::move(connection));
        else
            core::Log::Error("Failed to connect to:" + name);
    }
    return connections;
}

void FileInterfaceConnection::Unbind(FileInterfaceConnection& connection) { connection.Dispose(); }

std::shared_ptr<AndroidCoreAppFileInterface> FileInterfaceConnection::FileInterface() const {
    std::lock_guard lock(_mutex);
    return _fileInterface;
}

void FileInterfaceConnection::Dispose() {
    std::shared_ptr<AndroidCoreAppFileInterface> fileInterface;
    std::shared_ptr<platform::android::INativeConnection> nativeObject;
    {
        std::lock_guard lock(_mutex);
        // Set together with the exchanges, so a Connected or SetNativeObject that comes later sees
        // it and releases what it was given. A second Dispose finds both pointers null.
        _disposed = true;
        fileInterface = std::exchange(_fileInterface, nullptr);
        nativeObject = std::exchange(_nativeObject, nullptr);
    }
    if (fileInterface) fileInterface->Dispose();
    if (nativeObject) {
        _context.library->Unbind(nativeObject);
        nativeObject->Dispose();
    }
}

void FileInterfaceConnection::AddOnConnectedThreaded(ThreadedHandler handler) {
    std::lock_guard lock(_mutex);
    _onConnectedThreaded.push_back(std::move(handler));
}

void FileInterfaceConnection::WhenStateChanges(std::function<void()> wake) {
    {
        std::lock_guard lock(_mutex);
        // Checked under the mutex SetState holds while storing: the callback is either listed
        // before the change or run below, not lost.
        if (State() == ConnectionState::None) {
            _stateWaiters.push_back(std::move(wake));
            return;
        }
    }
    wake();
}

void FileInterfaceConnection::SetState(ConnectionState state) {
    std::vector<std::function<void()>> waiters;
    {
        std::lock_guard lock(_mutex);
        _connectionState.store(state, std::memory_order_release);
        waiters.swap(_stateWaiters);
    }
    // The waiters were swapped out, so they run once, with the mutex free for what they call.
    for (auto& wake : waiters) wake();
}

void FileInterfaceConnection::SetNativeObject(std::shared_ptr<platform::android::INativeConnection> nativeObject) {
    {
        std::lock_guard lock(_mutex);
        if (!_disposed) {
            _nativeObject = std::move(nativeObject);
            return;
        }
    }
    // Too late: whoever asked for this binding has let it go.
    _context.library->Unbind(nativeObject);
    nativeObject->Dispose();
}

void FileInterfaceConnection::Connected(std::shared_ptr<platform::android::IFileService> service) {
    std::shared_ptr<AndroidCoreAppFileInterface> fileInterface;
    std::vector<ThreadedHandler> handlers;
    {
        std::lock_guard lock(_mutex);
        if (!_disposed) {
            fileInterface = std::make_shared<AndroidCoreAppFileInterface>(
                _packageName, service, _packageName == _context.library->PackageName());
            _fileInterface = fileInterface;
            // Copied, so handlers run unlocked and may add others, which wait for a later
            // Connected.
            handlers = _onConnectedThreaded;
        }
    }
    if (!fileInterface) {
        service->Dispose();
        return;
    }
    // Handlers finish on this thread before the state changes, so a waiter that sees Connected
    // finds their work done.
    for (auto& handler : handlers) handler(fileInterface);
    SetState(ConnectionState::Connected);
    // The weak pointer drops the event if the connection is gone by then; the interface is held
    // until the action has run.
    _context.runner->Add([weak = weak_from_this(), fileInterface] {
        if (auto self = weak.lock()) self->OnConnected.Raise(fileInterface);
    });
}

void FileInterfaceConnection::Lost(core::Event<> FileInterfaceConnection::*event) {
    std::shared_ptr<AndroidCoreAppFileInterface> fileInterface;
    {
        std::lock_guard lock(_mutex);
        // Emptied before the state changes, so code woken by NotConnected does not pick up the
        // lost interface. The native object is kept until Dispose.
        fileInterface = std::exchange(_fileInterface, nullptr);
    }
    SetState(ConnectionState::NotConnected);
    if (fileInterface) fileInterface->Dispose();
    _context.runner->Add([weak = weak_from_this(), event] {
        if (auto self = weak.lock()) ((*self).*event).Raise();
    });
}

void FileInterfaceConnection::NullBinding() { Lost(&FileInterfaceConnection::OnNullBinding); }
void FileInterfaceConnection::Died() { Lost(&FileInterfaceConnection::OnDied); }
void FileInterfaceConnection::Disconnected() { Lost(&FileInterfaceConnection::OnDisconnected); }

}  // namespace storage::android
