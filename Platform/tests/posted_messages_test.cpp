#include "Platform/PostedMessages.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {
TEST(PostedMessages, EveryPostArrivesInOrderFromAnotherThread) {
    std::vector<uintptr_t> received;
    MessageReceiver receiver([&](const PostedMessage& m) {
        EXPECT_EQ(m.message, 0x400u + 1);
        EXPECT_EQ(m.lParam, -static_cast<intptr_t>(m.wParam));
        received.push_back(m.wParam);
    });
    constexpr uintptr_t kCount = 2000;
    std::thread poster([&] {
        for (uintptr_t i = 0; i < kCount; ++i) receiver.Post(0x401, i, -static_cast<intptr_t>(i));
    });
    poster.join();
    EXPECT_TRUE(received.empty()) << "handled before the loop ran";
    QCoreApplication::sendPostedEvents(&receiver);
    ASSERT_EQ(received.size(), kCount);
    for (uintptr_t i = 0; i < kCount; ++i) ASSERT_EQ(received[i], i);
}

TEST(PostedMessages, UnderBurstsFromTwoThreadsWhileDeliveringEveryPostArrivesOnceInItsOrder) {
    // The events' memory goes round: posts take the blocks that deliveries give back while the
    // bursts grow the queue past the blocks kept.
    constexpr uintptr_t kCount = 20000;
    std::array<std::vector<uintptr_t>, 2> received;
    MessageReceiver receiver([&](const PostedMessage& m) {
        ASSERT_LT(m.message - 0x401u, 2u);
        EXPECT_EQ(m.lParam, -static_cast<intptr_t>(m.wParam));
        received[m.message - 0x401u].push_back(m.wParam);
    });
    std::atomic<int> running{2};
    const auto post = [&](uint32_t message) {
        for (uintptr_t i = 0; i < kCount; ++i) receiver.Post(message, i, -static_cast<intptr_t>(i));
        --running;
    };
    std::thread first(post, 0x401u);
    std::thread second(post, 0x402u);
    while (running.load() > 0) QCoreApplication::sendPostedEvents(&receiver);
    first.join();
    second.join();
    QCoreApplication::sendPostedEvents(&receiver);
    for (const std::vector<uintptr_t>& sequence : received) {
        ASSERT_EQ(sequence.size(), kCount);
        for (uintptr_t i = 0; i < kCount; ++i) ASSERT_EQ(sequence[i], i);
    }
}
}  // namespace
