#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/clamshell/SerialWorkQueue.h"

namespace tavigo {
namespace {

TEST(SerialWorkQueueTest, RunsJobsOneAtATimeInOrder) {
    std::vector<int> order;
    std::atomic<int> running{0};
    bool overlapped = false;
    {
        SerialWorkQueue queue;
        for (int i = 0; i < 20; ++i) {
            queue.post([&, i] {
                overlapped = overlapped || running.fetch_add(1) != 0;
                order.push_back(i);
                running.fetch_sub(1);
            });
        }
        EXPECT_EQ(queue.runAndWait([&] { return static_cast<int>(order.size()); }), 20);
    }
    EXPECT_FALSE(overlapped);
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) {
        expected[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(order, expected);
}

TEST(SerialWorkQueueTest, RunsNestedWaitsInlineAndFinishesQueuedJobsOnDestruction) {
    int finished = 0;
    {
        SerialWorkQueue queue;
        EXPECT_EQ(queue.runAndWait([&] { return queue.runAndWait([] { return 7; }); }), 7);
        queue.post([&] { ++finished; });
        queue.post([&] { ++finished; });
    }
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace tavigo
