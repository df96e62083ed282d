#pragma once
#include <mutex>
#include <string>

#include "platform/android_files/file_service_library.h"
#include "platform/android_files/wire.h"

namespace platform::android {

// The client's end of a bound simulated service: each call is one request and one reply on a
// connection of its own, taken in turn by the threads that call.
class SimulatedFileService final : public IFileService {
public:
    // Owns `socket`.
    SimulatedFileService(std::string packageName, int socket);
    ~SimulatedFileService() override;

    std::unique_ptr<ParcelFileDescriptor> CreateFile(const std::string& path, IHandleException& tracker) override;
    std::unique_ptr<ParcelFileDescriptor> OpenFile(const std::string& path, IHandleException& tracker) override;
    bool Exists(const std::string& path, IHandleException& tracker) override;
    void Delete(const std::string& path, IHandleException& tracker) override;
    void CreateDirectory(const std::string& path, IHandleException& tracker) override;
    std::vector<std::string> ListFiles(const std::string& path, const std::optional<std::string>& filter,
                                       bool recursive, IHandleException& tracker) override;
    std::vector<std::string> ListDirectories(const std::string& path, const std::optional<std::string>& filter,
                                             bool recursive, IHandleException& tracker) override;
    void MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                  IHandleException& tracker) override;
    std::int64_t GetLastModified(const std::string& path, IHandleException& tracker) override;
    void Dispose() override;

private:
    // The reply's values after its status, or none when the call failed (told to `tracker`).
    bool Call(const wire::Writer& request, IHandleException& tracker, std::string& reply, int& descriptor,
              bool wantsDescriptor = false);
    std::unique_ptr<ParcelFileDescriptor> Descriptor(wire::Op op, const std::string& path, IHandleException& tracker);
    std::vector<std::string> List(wire::Op op, const std::string& path, const std::optional<std::string>& filter,
                                  bool recursive, IHandleException& tracker);

    const std::string _packageName;
    std::mutex _mutex;
    int _socket;
};

}  // namespace platform::android
