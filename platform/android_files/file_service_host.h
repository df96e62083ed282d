#pragma once
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/result.h"

namespace platform::android {

// One simulated app's file service on a simulated device (see simulated_device.h): it serves the
// app's storage area to the other apps through a Unix-domain socket, answering each call of the
// service's table and handing over real descriptors. Connections from another user are refused.
// The switches make it misbehave as a real service can; they may be set from any thread.
class FileServiceHost {
public:
    static core::Result<std::unique_ptr<FileServiceHost>> Start(const std::string& deviceFolder,
                                                                const std::string& packageName);
    ~FileServiceHost();
    FileServiceHost(const FileServiceHost&) = delete;
    FileServiceHost& operator=(const FileServiceHost&) = delete;

    const std::string& PackageName() const { return _packageName; }
    const std::string& StorageFolder() const { return _storageFolder; }

    // As if the app's process died: every binding dies, every call fails, nothing answers.
    void Die();
    // The service lets its bindings go; it keeps running for new ones.
    void Disconnect();

    // Binding: how long before a binding is answered; never answered at all; answered with a null
    // binding.
    void SetBindDelay(std::chrono::milliseconds delay);
    void SetNeverAnswer(bool never);
    void SetNullBinding(bool null);
    // Calls: how long each takes; the next one fails with `message`; the next one that yields a
    // descriptor yields none; after `calls` more calls the service dies or disconnects.
    void SetCallDelay(std::chrono::milliseconds delay);
    void FailNextCall(std::string message);
    void GiveNoDescriptorNextCall();
    void DieAfterCalls(int calls);
    void DisconnectAfterCalls(int calls);

    int CallsServed() const;

private:
    FileServiceHost(std::string packageName, std::string storageFolder, std::string socketPath, int listener);
    void AcceptLoop();
    void Serve(int socket);
    void ServeBinding(int socket);
    void ServeCalls(int socket);
    void AfterCall();
    void DropSocket(int socket);
    // Waits for `delay` or until the service dies; false when it died.
    bool Sleep(std::chrono::milliseconds delay);

    struct Connection {
        std::thread thread;
        bool done = false;
    };

    const std::string _packageName;
    const std::string _storageFolder;
    const std::string _socketPath;
    int _listener;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _dead = false;
    std::vector<int> _sockets;   // every open connection
    std::vector<int> _bindings;  // the connections that are bindings
    std::list<Connection> _connections;
    std::chrono::milliseconds _bindDelay{0};
    std::chrono::milliseconds _callDelay{0};
    bool _neverAnswer = false;
    bool _nullBinding = false;
    std::optional<std::string> _failNext;
    bool _noDescriptorNext = false;
    std::optional<int> _dieAfter;
    std::optional<int> _disconnectAfter;
    int _callsServed = 0;
    std::thread _acceptor;
};

}  // namespace platform::android
