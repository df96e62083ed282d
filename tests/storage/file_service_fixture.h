#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/android_files/file_service_host.h"
#include "platform/android_files/simulated_device.h"
#include "platform/android_files/simulated_file_service_library.h"
#include "storage/android/file_interface_connection.h"
#include "tests/storage/storage_fixture.h"

namespace storage::testing {

// A simulated device with another app ("com.other") serving its storage, and this app
// ("com.me") holding the client library. The test pumps the runner.
class FileServiceTest : public ::testing::Test {
protected:
    TempFolder device;
    ActionQueueRunner runner;
    std::unique_ptr<platform::android::FileServiceHost> host;
    std::shared_ptr<platform::android::SimulatedFileServiceLibrary> library;
    android::FileServiceContext context;

    void SetUp() override {
        auto started = platform::android::FileServiceHost::Start(device.Path().string(), "com.other");
        ASSERT_TRUE(started) << started.error();
        host = std::move(*started);
        library = std::make_shared<platform::android::SimulatedFileServiceLibrary>(device.Path().string(), "com.me");
        context = android::FileServiceContext{library, &runner, std::chrono::milliseconds(2000)};
    }
    void TearDown() override {
        library.reset();
        host.reset();
    }

    android::FileInterfaceConnection::Connection Connect(const std::string& package = "com.other") {
        android::FileInterfaceConnection::Connection connection;
        EXPECT_TRUE(android::FileInterfaceConnection::TryCreate(context, package, connection));
        return connection;
    }
    std::string Stored(const std::string& relative) const { return host->StorageFolder() + "/" + relative; }

    // Polls `done` for up to a second; whether it came true.
    template <class F>
    static bool Eventually(F done) {
        // Generous: a loaded machine may take a while to schedule the service's threads.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }
};

}  // namespace storage::testing
