/*
 * Checks that image keys made from the same name compare equal, whichever string type or thread
 * made them, and that each key gives its name back.
 */
#include "engine/render/image_key.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(ImageKeyTest, EqualNamesGiveEqualKeysAndTheNameComesBack) {
    ImageKey egg("animals/egg");
    EXPECT_EQ(egg, ImageKey(std::string("animals/egg")));
    EXPECT_NE(egg, ImageKey("animals/egg2"));
    EXPECT_EQ(egg.Name(), "animals/egg");
    EXPECT_TRUE(ImageKey().Empty());
    EXPECT_TRUE(ImageKey("").Empty());
    EXPECT_EQ(ImageKey().Name(), "");
}

TEST(ImageKeyTest, ThreadsInterningTheSameNamesAgree) {
    // Sized before the threads start, so the references they hold stay valid. Each thread fills
    // only its own list, which leaves the key table as the only thing they share.
    std::vector<std::vector<ImageKey>> seen(4);
    std::vector<std::thread> threads;
    for (auto& keys : seen)
        threads.emplace_back([&keys] {
            for (int i = 0; i < 200; ++i) keys.emplace_back("threaded/" + std::to_string(i));
        });
    // The lists may be read only once all threads have finished.
    for (auto& t : threads) t.join();
    for (auto& keys : seen) EXPECT_EQ(keys, seen[0]);
    EXPECT_EQ(seen[0][17].Name(), "threaded/17");
}

}  // namespace
}  // namespace engine
