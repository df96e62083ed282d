/*
 * Gives the package prefixes and fully qualified class names of the file service and its clients
 * as compile-time strings. Each is a complete literal rather than being built from BasePackage, so
 * a changed prefix must be changed in every constant that contains it.
 */
#pragma once

namespace storage::android {

// The names by which the maker's apps find one another's file service.
struct FileInterfaceConstants {
    static constexpr const char* BasePackage = "com.vorkel.fileservice.";
    static constexpr const char* BaseServerPackage = "com.vorkel.fileservice.server.";
    static constexpr const char* BaseClientPackage = "com.vorkel.fileservice.client.";
    static constexpr const char* ServerClassName = "com.vorkel.fileservice.server.FileService";
    static constexpr const char* FileServiceConnectionClassName = "com.vorkel.fileservice.client.FileServiceConnection";
    static constexpr const char* CallbacksInterfaceClassName = "com.vorkel.fileservice.client.IConnectionCallbacks";
    static constexpr const char* HandleExceptionInterfaceClassName = "com.vorkel.fileservice.client.IHandleException";
};

}  // namespace storage::android
