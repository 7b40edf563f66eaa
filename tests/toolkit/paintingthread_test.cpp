// A painting thread reckons as the main thread does: the figure's points
// are rounded from long double sums, which must keep their 64 bits there
// too, whatever the system starts a thread with.
#include "toolkit/paintingthread.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintingThread, KeepsLongDoubleAsWideAsTheMainThread)
{
    volatile long double tiny = 0x1p-60L;
    const auto sum = [&] { return (1.0L + tiny) - 1.0L; };
    long double there = 0;
    {
        PaintingThread thread([&] { there = sum(); });
        ASSERT_TRUE(thread.joinable());
    }
    EXPECT_EQ(there, sum());
    EXPECT_EQ(there, tiny) << "a 64-bit significand keeps 2^-60 beside 1";
}

} // namespace
