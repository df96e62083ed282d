/*
 * One empty test that passes as soon as the test program builds and runs.
 */
#include <gtest/gtest.h>
TEST(AdsPlaceholder, Builds) {}
