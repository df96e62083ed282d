/*
 * Binds to the file services of other simulated apps and reports to the callbacks what becomes of
 * each binding. GetBound opens a socket, asks for a binding and starts a thread running
 * RunBinding, which waits for the service's frames. Once bound, that thread opens a second
 * connection for calls and hands it over as the service, while the first stays open to carry the
 * end of the binding. The Binding object is shared by the library, the thread and the native
 * object, so unbinding works from either side.
 */
#include "platform/android_files/simulated_file_service_library.h"

#include <unistd.h>

#include <algorithm>

#include "platform/android_files/simulated_device.h"
#include "platform/android_files/simulated_file_service.h"
#include "platform/android_files/unix_socket.h"
#include "platform/android_files/wire.h"
#include "platform/native_io/native_fs.h"

namespace platform::android {

namespace nio = platform::native_io;

struct SimulatedFileServiceLibrary::Binding {
    std::mutex mutex;
    int socket = -1;  // closed by the binding's thread when it ends
    std::atomic<bool> unbound{false};
    std::atomic<bool> done{false};

    // The flag is set before the wake, so the woken thread finds it and stays silent. The lock
    // keeps the thread from closing the socket in between, when its number could already belong to
    // another file.
    void Unbind() {
        unbound = true;
        std::lock_guard lock(mutex);
        WakeAll(socket);
    }
};

namespace {

class NativeConnection final : public INativeConnection {
public:
    explicit NativeConnection(std::shared_ptr<SimulatedFileServiceLibrary::Binding> binding)
        : _binding(std::move(binding)) {}
    void Dispose() override { _binding->Unbind(); }
    SimulatedFileServiceLibrary::Binding& GetBinding() const { return *_binding; }

private:
    std::shared_ptr<SimulatedFileServiceLibrary::Binding> _binding;
};

std::string Op(wire::Op op) { return std::string(1, static_cast<char>(op)); }

// The service's connection for calls, or null when it cannot be had.
std::shared_ptr<IFileService> OpenCalls(const std::string& deviceFolder, const std::string& packageName) {
    auto socket = ConnectTo(ServiceSocket(deviceFolder, packageName));
    if (!socket) return nullptr;
    // The first frame tells the service what the connection is for: Calls here, Bind in GetBound.
    if (!wire::PeerIsSameUser(*socket) || !wire::SendFrame(*socket, Op(wire::Op::Calls))) {
        ::close(*socket);
        return nullptr;
    }
    // From here the service object owns the socket and closes it.
    return std::make_shared<SimulatedFileService>(packageName, *socket);
}

// Runs on the binding's own thread until the binding ends, then reports at most one ending.
// Callbacks are locked afresh for each report, so the thread does not keep them alive while it
// waits.
void RunBinding(std::shared_ptr<SimulatedFileServiceLibrary::Binding> binding,
                std::shared_ptr<INativeConnection> nativeObject, std::weak_ptr<IConnectionCallbacks> callbacks,
                std::string deviceFolder, std::string packageName) {
    if (auto told = callbacks.lock()) told->SetNativeObject(std::move(nativeObject));
    // Still set if the callbacks were already gone; the thread has no use for it either way.
    nativeObject.reset();
    bool bound = false;
    // Died is the default because a lost connection leaves the loop without a frame that names the
    // reason.
    enum class End { Unbound, Died, Null, Disconnected } end = End::Died;
    for (;;) {
        std::string payload;
        int descriptor = -1;
        if (!wire::ReceiveFrame(binding->socket, payload, descriptor)) break;
        // Binding frames have no use for a descriptor, so one that arrives is closed.
        if (descriptor >= 0) ::close(descriptor);
        if (binding->unbound) break;
        // A repeated Bound frame is ignored, so Connected is reported at most once.
        if (payload == Op(wire::Op::Bound) && !bound) {
            bound = true;
            auto service = OpenCalls(deviceFolder, packageName);
            // The service went away between the two connections; the callbacks hear Died and never
            // Connected.
            if (!service) break;
            if (auto told = callbacks.lock()) told->Connected(std::move(service));
        } else if (payload == Op(wire::Op::NullBinding)) {
            end = End::Null;
            break;
        } else if (payload == Op(wire::Op::Disconnect)) {
            end = End::Disconnected;
            break;
        }
    }
    {
        std::lock_guard lock(binding->mutex);
        ::close(std::exchange(binding->socket, -1));
    }
    // Whoever unbinds already knows, so no ending is reported.
    if (!binding->unbound) {
        if (auto told = callbacks.lock()) {
            if (end == End::Null) told->NullBinding();
            if (end == End::Disconnected) told->Disconnected();
            if (end == End::Died) told->Died();
        }
    }
    // Set last, so that GetBound's join of a finished thread has next to nothing to wait for.
    binding->done = true;
}

}  // namespace

SimulatedFileServiceLibrary::SimulatedFileServiceLibrary(std::string deviceFolder, std::string packageName)
    : _deviceFolder(std::move(deviceFolder)), _packageName(std::move(packageName)) {}

SimulatedFileServiceLibrary::~SimulatedFileServiceLibrary() {
    std::list<Running> bindings;
    {
        std::lock_guard lock(_mutex);
        // The list is taken out under the lock but joined without it, so a thread still in a
        // callback cannot block on this mutex.
        bindings.swap(_bindings);
    }
    for (Running& running : bindings) {
        running.binding->Unbind();
        running.thread.join();
    }
}

bool SimulatedFileServiceLibrary::GetBound(std::weak_ptr<IConnectionCallbacks> callbacks,
                                           const std::string& packageName, const std::string&) {
    // The name becomes part of a socket path, so it is checked before use. The class name has no
    // part in the simulation.
    if (_refuse || !IsValidPackageName(packageName)) return false;
    auto socket = ConnectTo(ServiceSocket(_deviceFolder, packageName));
    if (!socket) return false;
    if (!wire::PeerIsSameUser(*socket) || !wire::SendFrame(*socket, Op(wire::Op::Bind))) {
        ::close(*socket);
        return false;
    }
    auto binding = std::make_shared<Binding>();
    binding->socket = *socket;
    auto nativeObject = std::make_shared<NativeConnection>(binding);
    std::lock_guard lock(_mutex);
    // Finished threads are collected here, at the next binding, since a thread cannot join itself.
    _bindings.remove_if([](Running& running) {
        if (!running.binding->done) return false;
        running.thread.join();
        return true;
    });
    // The thread gets its own copies of the strings and a share of the binding, so it needs
    // nothing from the library object.
    _bindings.push_back({binding, std::thread(RunBinding, binding, std::move(nativeObject), std::move(callbacks),
                                              _deviceFolder, packageName)});
    return true;
}

void SimulatedFileServiceLibrary::Unbind(const std::shared_ptr<INativeConnection>& nativeObject) {
    ++_unbindCalls;
    // A null or foreign object fails the cast, and the call is then merely counted.
    if (auto* ours = dynamic_cast<NativeConnection*>(nativeObject.get())) ours->GetBinding().Unbind();
}

std::vector<std::string> SimulatedFileServiceLibrary::GetOthers() {
    std::vector<std::string> names;
    auto sockets = nio::ListNames(ServicesFolder(_deviceFolder));
    if (!sockets) return names;
    for (std::string name : *sockets) {
        if (!name.ends_with(".sock")) continue;
        // Cuts the five characters of ".sock": "com.a.b.sock" becomes "com.a.b", and a bare
        // ".sock" becomes empty and is refused below. Only names are read, so a listed service may
        // still fail to answer.
        name.resize(name.size() - 5);
        if (IsValidPackageName(name)) names.push_back(name);
    }
    return names;
}

}  // namespace platform::android
