#include "Platform/PostedMessages.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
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
}  // namespace
