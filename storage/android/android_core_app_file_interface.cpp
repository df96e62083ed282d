/*
 * Carries out file operations on storage reached through a bound service, turning "Root/..." paths
 * into the service's own. An operation takes a shared hold on the service, translates its paths
 * and makes the call through Tracked, which turns a failure the service reported into a failed
 * result. Creating and opening files both go through Descriptor, which wraps the returned
 * descriptor in a stream, and both listings go through List. The mutex guards the service pointer
 * alone and is not held during service calls.
 */
#include "storage/android/android_core_app_file_interface.h"

#include "storage/android/exception_tracker.h"
#include "storage/android/parcel_stream.h"
#include "storage/android/parcel_stream_file_lock.h"
#include "storage/errors.h"
#include "storage/root_path.h"

namespace storage::android {

namespace {

const std::string kRoot = "Root";

// Calls the service with a tracker from the pool; a failure the service reported wins.
template <class Call>
auto Tracked(Call call) {
    // The handle returns the tracker to the pool when this function ends, so the status must be
    // read before then.
    ExceptionTracker::Handle tracker = ExceptionTracker::Get();
    if constexpr (std::is_void_v<decltype(call(*tracker))>) {
        call(*tracker);
        return tracker->GetStatus();
    } else {
        using Value = decltype(call(*tracker));
        Value value = call(*tracker);
        // The value is dropped when a message was reported, so a caller cannot take the false of a
        // failed Exists for an answer.
        if (auto status = tracker->GetStatus(); !status) return core::Result<Value>(core::Fail(status.error()));
        return core::Result<Value>(std::move(value));
    }
}

}  // namespace

core::Result<std::string> ToServicePath(std::string_view path) {
    if (auto present = CheckPathPresent(path); !present) return core::Fail(present.error());
    auto refused = [&] { return core::Fail(ArgumentError(std::string(path) + " does not start with root")); };
    // The slash matters: "Rootless/a" starts with "Root" but is refused.
    if (path != kRoot && !path.starts_with(kRoot + "/")) return refused();
    if (path.find('\0') != std::string_view::npos) return refused();
    std::string servicePath;
    // Skips "Root/". For "Root" alone, start is 5 and the size 4, so the loop does not run and the
    // service path is empty.
    std::size_t start = kRoot.size() + 1;
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..") return refused();
        // Empty components vanish: "Root/a//b/" becomes "/a/b".
        if (!part.empty()) {
            servicePath += '/';
            servicePath.append(part);
        }
        start = end + 1;
    }
    return servicePath;
}

AndroidCoreAppFileInterface::AndroidCoreAppFileInterface(std::string packageName,
                                                         std::shared_ptr<platform::android::IFileService> service,
                                                         bool isLocal)
    : _packageName(std::move(packageName)), _isLocal(isLocal), _clientFileService(std::move(service)) {}

AndroidCoreAppFileInterface::~AndroidCoreAppFileInterface() { Dispose(); }

const std::string& AndroidCoreAppFileInterface::RootPath() const { return kRoot; }

void AndroidCoreAppFileInterface::Dispose() {
    std::shared_ptr<platform::android::IFileService> service;
    {
        std::lock_guard lock(_mutex);
        // Emptied under the lock, so of several callers one gets the service to dispose; the call
        // itself is made after unlocking.
        service = std::exchange(_clientFileService, nullptr);
    }
    if (service) service->Dispose();
}

// Returns a shared hold: the object outlives the operation in progress even if Dispose runs
// meanwhile, though it may by then be disposed.
core::Result<std::shared_ptr<platform::android::IFileService>> AndroidCoreAppFileInterface::Service() const {
    std::lock_guard lock(_mutex);
    if (!_clientFileService) return core::Fail(DisposedError("Object was disposed"));
    return _clientFileService;
}

// The service is asked for before the path is checked, so a disposed interface says so even for a
// bad path.
IFileInterface::StreamResult AndroidCoreAppFileInterface::Descriptor(std::string_view path, bool create) {
    auto service = Service();
    if (!service) return core::Fail(service.error());
    auto servicePath = ToServicePath(path);
    if (!servicePath) return core::Fail(servicePath.error());
    auto descriptor = Tracked([&](ExceptionTracker& tracker) {
        return create ? (*service)->CreateFile(*servicePath, tracker) : (*service)->OpenFile(*servicePath, tracker);
    });
    if (!descriptor) return core::Fail(descriptor.error());
    // A null descriptor with no message reported still has to become a failure, or Open would be
    // given nothing.
    if (!*descriptor) return core::Fail(IoError("Something went wrong!"));
    auto stream = ParcelStream::Open(std::move(*descriptor), "r+");
    if (!stream) return core::Fail(stream.error());
    if (create) {
        // Ensures an empty file even if the service hands back an existing one with its contents.
        // A failure here fails the whole call, though the file may stay behind.
        if (auto emptied = (*stream)->SetLength(0); !emptied) return core::Fail(emptied.error());
    }
    return std::unique_ptr<Stream>(std::move(*stream));
}

IFileInterface::StreamResult AndroidCoreAppFileInterface::CreateFile(std::string_view path) {
    return Descriptor(path, true);
}

core::Result<std::unique_ptr<ILockFile>> AndroidCoreAppFileInterface::CreateLockFile(std::string_view path) {
    auto stream = Descriptor(path, true);
    if (!stream) return core::Fail(stream.error());
    // The downcast holds because Descriptor makes nothing but ParcelStreams; another stream type
    // there would break it. release() hands over ownership, so the stream keeps a single owner.
    std::unique_ptr<ParcelStream> parcel(static_cast<ParcelStream*>(stream->release()));
    auto lock = ParcelStreamFileLock::Create(std::move(parcel), std::string(path));
    if (!lock) return core::Fail(lock.error());
    return std::unique_ptr<ILockFile>(std::move(*lock));
}

IFileInterface::StreamResult AndroidCoreAppFileInterface::OpenFile(std::string_view path) {
    return Descriptor(path, false);
}

IFileInterface::StreamResult AndroidCoreAppFileInterface::OpenFileReadOnly(std::string_view path) {
    return Descriptor(path, false);
}

// Declares the service and the named path in the calling method and returns from it on failure.
// The method must have a parameter called path. The final semicolon is left to the place of use.
#define NESTLING_SERVICE_AND_PATH(name)               \
    auto service = Service();                         \
    if (!service) return core::Fail(service.error()); \
    auto name = ToServicePath(path);                  \
    if (!name) return core::Fail(name.error())

core::Status AndroidCoreAppFileInterface::DeleteFile(std::string_view path) {
    NESTLING_SERVICE_AND_PATH(servicePath);
    return Tracked([&](ExceptionTracker& tracker) { (*service)->Delete(*servicePath, tracker); });
}

core::Status AndroidCoreAppFileInterface::DeleteDirectory(std::string_view path) { return DeleteFile(path); }

core::Status AndroidCoreAppFileInterface::MoveFile(std::string_view sourcePath, std::string_view destinationPath) {
    auto service = Service();
    if (!service) return core::Fail(service.error());
    auto source = ToServicePath(sourcePath);
    if (!source) return core::Fail(source.error());
    // Both paths are translated before the service is called, so a bad destination moves nothing.
    auto destination = ToServicePath(destinationPath);
    if (!destination) return core::Fail(destination.error());
    return Tracked([&](ExceptionTracker& tracker) { (*service)->MoveFile(*source, *destination, tracker); });
}

core::Result<bool> AndroidCoreAppFileInterface::FileExists(std::string_view path) {
    NESTLING_SERVICE_AND_PATH(servicePath);
    return Tracked([&](ExceptionTracker& tracker) { return (*service)->Exists(*servicePath, tracker); });
}

core::Result<bool> AndroidCoreAppFileInterface::DirectoryExists(std::string_view path) { return FileExists(path); }

core::Status AndroidCoreAppFileInterface::CreateDirectory(std::string_view path) {
    NESTLING_SERVICE_AND_PATH(servicePath);
    return Tracked([&](ExceptionTracker& tracker) { (*service)->CreateDirectory(*servicePath, tracker); });
}

core::Result<std::int64_t> AndroidCoreAppFileInterface::LastModified(std::string_view path) {
    NESTLING_SERVICE_AND_PATH(servicePath);
    return Tracked([&](ExceptionTracker& tracker) { return (*service)->GetLastModified(*servicePath, tracker); });
}

IFileInterface::Paths AndroidCoreAppFileInterface::List(std::string_view path, std::optional<std::string_view> filter,
                                                        SearchOption option, bool files) {
    NESTLING_SERVICE_AND_PATH(servicePath);
    // No filter stays distinct from an empty one: nullopt is passed on as nullopt.
    std::optional<std::string> wanted = filter ? std::optional<std::string>(std::string(*filter)) : std::nullopt;
    bool recursive = option == SearchOption::AllDirectories;
    auto listed = Tracked([&](ExceptionTracker& tracker) {
        return files ? (*service)->ListFiles(*servicePath, wanted, recursive, tracker)
                     : (*service)->ListDirectories(*servicePath, wanted, recursive, tracker);
    });
    if (!listed) return core::Fail(listed.error());
    // The service's paths begin with a slash, so "/dir/a" becomes "Root/dir/a", which the other
    // methods accept again.
    for (std::string& listedPath : *listed) listedPath = kRoot + listedPath;
    return std::move(*listed);
}

#undef NESTLING_SERVICE_AND_PATH

IFileInterface::Paths AndroidCoreAppFileInterface::GetFiles(std::string_view path,
                                                            std::optional<std::string_view> filter,
                                                            SearchOption option) {
    return List(path, filter, option, true);
}

IFileInterface::Paths AndroidCoreAppFileInterface::GetDirectories(std::string_view path,
                                                                  std::optional<std::string_view> filter,
                                                                  SearchOption option) {
    return List(path, filter, option, false);
}

}  // namespace storage::android
