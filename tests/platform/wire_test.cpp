/*
 * Checks the message format and the frames that carry it over a socket. A Writer builds a payload,
 * SendFrame and ReceiveFrame move it together with a file descriptor, and a Reader takes the
 * values out in the order they were written. The second test feeds in false lengths and values,
 * which must be refused.
 */
#include "platform/android_files/wire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::android::wire {
namespace {

TEST(Wire, RoundTripsValuesAndADescriptor) {
    // A Unix domain socket is needed because it can pass an open descriptor along with the bytes.
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    Writer writer;
    writer.U8(7).I64(-42).String("Root/x").OptionalString(std::nullopt).Strings({"a", "", "c"});
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_TRUE(SendFrame(pair[0], writer.Bytes(), fds[1]));
    std::string payload;
    int received = -1;
    ASSERT_TRUE(ReceiveFrame(pair[1], payload, received));
    ASSERT_GE(received, 0);
    ASSERT_EQ(::write(received, "z", 1), 1);  // the very pipe, handed over
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'z');

    Reader reader(payload);
    std::uint8_t u8;
    std::int64_t i64;
    std::string text;
    // Starts with a value, so the check below proves that reading an absent string clears it.
    std::optional<std::string> optional = "set";
    std::vector<std::string> strings;
    ASSERT_TRUE(reader.U8(u8) && reader.I64(i64) && reader.String(text) && reader.OptionalString(optional) &&
                reader.Strings(strings));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(u8, 7);
    EXPECT_EQ(i64, -42);
    EXPECT_EQ(text, "Root/x");
    EXPECT_FALSE(optional);
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "c"}));
    for (int fd : {pair[0], pair[1], fds[0], fds[1], received}) ::close(fd);
}

TEST(Wire, ForgedLengthsAreRefusedNotTrusted) {
    Writer huge;
    // I64 writes the same kind of length that String reads first, so the payload claims
    // 1'099'511'627'776 bytes and holds none of them.
    huge.I64(std::int64_t{1} << 40);  // a string length far beyond the payload
    std::string text;
    EXPECT_FALSE(Reader(huge.Bytes()).String(text));
    Writer manyStrings;
    manyStrings.I64(std::int64_t{1} << 40);
    std::vector<std::string> strings;
    EXPECT_FALSE(Reader(manyStrings.Bytes()).Strings(strings));
    Writer negative;
    negative.I64(-1);
    EXPECT_FALSE(Reader(negative.Bytes()).String(text));
    bool flag;
    // A Bool accepts only its two valid byte values, and 2 is neither.
    EXPECT_FALSE(Reader(std::string(1, '\2')).Bool(flag));

    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    const char tooLong[4] = {'\xff', '\xff', '\xff', '\x7f'};
    // Only the length is sent and the socket stays open, so a receiver that went on to wait for
    // the payload would hang here.
    ASSERT_EQ(::write(pair[0], tooLong, 4), 4);
    std::string payload;
    int descriptor;
    EXPECT_FALSE(ReceiveFrame(pair[1], payload, descriptor));
    // The variable was not initialised, so ReceiveFrame itself must set -1 on failure. A caller
    // can then tell that there is nothing to close.
    EXPECT_EQ(descriptor, -1);
    ::close(pair[0]);
    ::close(pair[1]);
}

}  // namespace
}  // namespace platform::android::wire
