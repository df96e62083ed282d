#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::android {

// What the game relies on of the client library through which the maker's Android apps reach one
// another's file service: binding, the service's calls, and the descriptors it hands over. On a
// device this is the platform's; here it is simulated (SimulatedFileServiceLibrary).

// A file descriptor handed over by a file service; owned until Close.
class ParcelFileDescriptor {
public:
    explicit ParcelFileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~ParcelFileDescriptor() { Close(); }
    ParcelFileDescriptor(const ParcelFileDescriptor&) = delete;
    ParcelFileDescriptor& operator=(const ParcelFileDescriptor&) = delete;

    // -1 once closed.
    int GetFd() const { return _descriptor; }
    void Close();

private:
    int _descriptor;
};

// Where a service call reports its failure. The spelling is the library's.
class IHandleException {
public:
    virtual ~IHandleException() = default;
    virtual void Exeption(const std::string& message) = 0;
};

// The bound service of one app. Paths are the service's own ("/dir/file"). Each call reports a
// failure through `tracker` and then yields an empty value. Calls may come from several threads.
class IFileService {
public:
    virtual ~IFileService() = default;
    // Created, or opened when it exists; read and write.
    virtual std::unique_ptr<ParcelFileDescriptor> CreateFile(const std::string& path, IHandleException& tracker) = 0;
    virtual std::unique_ptr<ParcelFileDescriptor> OpenFile(const std::string& path, IHandleException& tracker) = 0;
    // A file or a directory.
    virtual bool Exists(const std::string& path, IHandleException& tracker) = 0;
    virtual void Delete(const std::string& path, IHandleException& tracker) = 0;
    virtual void CreateDirectory(const std::string& path, IHandleException& tracker) = 0;
    virtual std::vector<std::string> ListFiles(const std::string& path, const std::optional<std::string>& filter,
                                               bool recursive, IHandleException& tracker) = 0;
    virtual std::vector<std::string> ListDirectories(const std::string& path, const std::optional<std::string>& filter,
                                                     bool recursive, IHandleException& tracker) = 0;
    virtual void MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                          IHandleException& tracker) = 0;
    // Milliseconds since 1970 (0 for a path that does not exist).
    virtual std::int64_t GetLastModified(const std::string& path, IHandleException& tracker) = 0;
    // Later calls fail.
    virtual void Dispose() = 0;
};

// The library's object for one binding, handed to the callbacks before any outcome.
class INativeConnection {
public:
    virtual ~INativeConnection() = default;
    virtual void Dispose() = 0;
};

// How a binding's outcome arrives: on a thread of the library's, never the binder's caller.
class IConnectionCallbacks {
public:
    virtual ~IConnectionCallbacks() = default;
    virtual void SetNativeObject(std::shared_ptr<INativeConnection> nativeObject) = 0;
    virtual void Connected(std::shared_ptr<IFileService> service) = 0;
    virtual void NullBinding() = 0;
    virtual void Died() = 0;
    virtual void Disconnected() = 0;
};

class IFileServiceLibrary {
public:
    virtual ~IFileServiceLibrary() = default;
    // Starts binding to `packageName`'s service of class `serverClassName`; false when no binding
    // could be started. The callbacks are held weakly: once they are gone, nothing more is said.
    virtual bool GetBound(std::weak_ptr<IConnectionCallbacks> callbacks, const std::string& packageName,
                          const std::string& serverClassName) = 0;
    virtual void Unbind(const std::shared_ptr<INativeConnection>& nativeObject) = 0;
    // The application identifiers of the installed apps that offer the service, this one included.
    virtual std::vector<std::string> GetOthers() = 0;
    // This app's own identifier.
    virtual const std::string& PackageName() const = 0;
};

}  // namespace platform::android
