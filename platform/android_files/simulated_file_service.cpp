/*
 * Turns each file service method into a request frame on one socket and unpacks the reply frame.
 * The public methods write the operation and its arguments, Call does the exchange and strips the
 * status, and the method then reads the values left over. One mutex guards the socket for a whole
 * exchange, so replies cannot be mixed up between threads. The argument order must match what
 * ServeCall reads.
 */
#include "platform/android_files/simulated_file_service.h"

#include <unistd.h>

#include <utility>

namespace platform::android {

SimulatedFileService::SimulatedFileService(std::string packageName, int socket)
    : _packageName(std::move(packageName)), _socket(socket) {}

SimulatedFileService::~SimulatedFileService() { Dispose(); }

// Takes the lock that Call holds, so it waits for a running exchange to end before closing. The -1
// makes later calls fail and a second Dispose, such as the destructor's, do nothing.
void SimulatedFileService::Dispose() {
    std::lock_guard lock(_mutex);
    if (_socket >= 0) ::close(_socket);
    _socket = -1;
}

// Returns true only for a reply with status 0, leaving the bytes after it in reply; every other
// outcome is told to the tracker once. On false, reply is untouched and descriptor is -1 once a
// reply has been received and judged.
bool SimulatedFileService::Call(const wire::Writer& request, IHandleException& tracker, std::string& reply,
                                int& descriptor, bool wantsDescriptor) {
    descriptor = -1;
    std::string payload;
    {
        // Held from sending to receiving, since replies carry nothing here that would match them
        // to a request.
        std::lock_guard lock(_mutex);
        if (_socket < 0 || !wire::SendFrame(_socket, request.Bytes()) ||
            !wire::ReceiveFrame(_socket, payload, descriptor)) {
            // The lock is still held here, so the tracker must not call this service from within
            // Exeption.
            tracker.Exeption("The file service of " + _packageName + " is not running");
            return false;
        }
    }
    wire::Reader reader(payload);
    std::uint8_t status = 1;
    // An empty payload or a status above 1 is malformed; only 0 and 1 have a meaning.
    if (!reader.U8(status) || status > 1) {
        tracker.Exeption("The file service of " + _packageName + " sent a malformed reply");
    } else if (status == 1) {
        std::string message;
        // A failure without readable text still has to reach the tracker, hence the fixed message.
        tracker.Exeption(reader.String(message) ? message : "The file service failed");
    } else {
        // A success without values, such as a Delete, is the single status byte, which leaves
        // reply empty.
        reply = payload.substr(1);
        // Only descriptor calls keep what came with the reply; anything else is closed.
        if (!wantsDescriptor && descriptor >= 0) ::close(std::exchange(descriptor, -1));
        return true;
    }
    // A descriptor may have arrived with a failed or malformed reply too, and would leak if it
    // were not closed here.
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
    return false;
}

std::unique_ptr<ParcelFileDescriptor> SimulatedFileService::Descriptor(wire::Op op, const std::string& path,
                                                                       IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(op)).String(path);
    std::string reply;
    int descriptor = -1;
    if (!Call(request, tracker, reply, descriptor, true)) return nullptr;
    // Wrapped before the values are read, so that each return below closes it unless it is handed
    // on.
    std::unique_ptr<ParcelFileDescriptor> owned =
        descriptor >= 0 ? std::make_unique<ParcelFileDescriptor>(descriptor) : nullptr;
    wire::Reader values(reply);
    bool present = false;
    // The flag and the descriptor must agree: true with one yields it, false without one yields
    // null, and a mismatch yields null and closes whatever came. The tracker hears nothing here,
    // so callers check the pointer as well.
    if (!values.Bool(present) || present != (owned != nullptr)) return nullptr;
    return owned;
}

std::unique_ptr<ParcelFileDescriptor> SimulatedFileService::CreateFile(const std::string& path,
                                                                       IHandleException& tracker) {
    return Descriptor(wire::Op::CreateFile, path, tracker);
}

std::unique_ptr<ParcelFileDescriptor> SimulatedFileService::OpenFile(const std::string& path,
                                                                     IHandleException& tracker) {
    return Descriptor(wire::Op::OpenFile, path, tracker);
}

bool SimulatedFileService::Exists(const std::string& path, IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(wire::Op::Exists)).String(path);
    std::string reply;
    int descriptor;
    bool exists = false;
    // The answer stays false when the call fails, so only the tracker tells a missing path from a
    // failed call.
    if (Call(request, tracker, reply, descriptor)) wire::Reader(reply).Bool(exists);
    return exists;
}

void SimulatedFileService::Delete(const std::string& path, IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(wire::Op::Delete)).String(path);
    std::string reply;
    int descriptor;
    // No values follow the status, so the result is dropped; a failure has already reached the
    // tracker.
    Call(request, tracker, reply, descriptor);
}

void SimulatedFileService::CreateDirectory(const std::string& path, IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(wire::Op::CreateDirectory)).String(path);
    std::string reply;
    int descriptor;
    Call(request, tracker, reply, descriptor);
}

std::vector<std::string> SimulatedFileService::List(wire::Op op, const std::string& path,
                                                    const std::optional<std::string>& filter, bool recursive,
                                                    IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(op)).String(path).OptionalString(filter).Bool(recursive);
    std::string reply;
    int descriptor;
    std::vector<std::string> paths;
    // Strings runs only after a successful call, so a failed one is not reported a second time.
    if (Call(request, tracker, reply, descriptor) && !wire::Reader(reply).Strings(paths)) {
        tracker.Exeption("The file service of " + _packageName + " sent a malformed reply");
        // Reading may have stopped partway, and a partial list must not pass for a whole one.
        paths.clear();
    }
    return paths;
}

std::vector<std::string> SimulatedFileService::ListFiles(const std::string& path,
                                                         const std::optional<std::string>& filter, bool recursive,
                                                         IHandleException& tracker) {
    return List(wire::Op::ListFiles, path, filter, recursive, tracker);
}

std::vector<std::string> SimulatedFileService::ListDirectories(const std::string& path,
                                                               const std::optional<std::string>& filter, bool recursive,
                                                               IHandleException& tracker) {
    return List(wire::Op::ListDirectories, path, filter, recursive, tracker);
}

void SimulatedFileService::MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                                    IHandleException& tracker) {
    wire::Writer request;
    // The source goes first: the server takes the first path as the file to move and the second as
    // its destination.
    request.U8(static_cast<std::uint8_t>(wire::Op::MoveFile)).String(sourcePath).String(destinationPath);
    std::string reply;
    int descriptor;
    Call(request, tracker, reply, descriptor);
}

std::int64_t SimulatedFileService::GetLastModified(const std::string& path, IHandleException& tracker) {
    wire::Writer request;
    request.U8(static_cast<std::uint8_t>(wire::Op::GetLastModified)).String(path);
    std::string reply;
    int descriptor;
    // Zero is also what a failed call returns, so the tracker has to be consulted to tell the two
    // apart.
    std::int64_t time = 0;
    if (Call(request, tracker, reply, descriptor)) wire::Reader(reply).I64(time);
    return time;
}

}  // namespace platform::android
