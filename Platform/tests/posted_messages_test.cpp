#include "Platform/PostedMessages.h"

#include "Tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <array>
#include <atomic>
#include <string>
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

TEST(PostedMessages, AMessageAHandlerPostsFollowsItInTheSameDelivery) {
    std::string log;
    MessageReceiver* self = nullptr;
    MessageReceiver receiver([&](const PostedMessage& m) {
        log += "<" + std::to_string(m.wParam);
        if (m.wParam < 3) self->Post(0x401, m.wParam + 1);
        log += ">";
    });
    self = &receiver;
    receiver.Post(0x401, 1);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(log, "<1><2><3>") << "each handled on its own, after the handler that posted it";
}

TEST(PostedMessages, AHandlerThatKeepsPostingLetsTheLoopGoOn) {
    size_t handled = 0;
    bool repost = true;
    MessageReceiver* self = nullptr;
    MessageReceiver receiver([&](const PostedMessage&) {
        ++handled;
        if (repost) self->Post(0x401);
    });
    self = &receiver;
    receiver.Post(0x401);
    receiver.Post(0x401);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(handled, 2 + MessageReceiver::kLatePostsPerDelivery) << "the two queued and the late budget";
    repost = false;
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(handled, 2 + MessageReceiver::kLatePostsPerDelivery + 2) << "the two left come next";
}

TEST(PostedMessages, AModalLoopInAHandlerDeliversWhatIsPostedMeanwhile) {
    // Ticks go on under every modal box: a message posted while a handler runs its own loop,
    // from the handler itself or from another thread, is handled inside that loop.
    for (const bool fromHandler : {true, false}) {
        SCOPED_TRACE(fromHandler ? "posted by the handler" : "posted by another thread");
        std::vector<uintptr_t> received;
        QEventLoop modal;
        MessageReceiver* self = nullptr;
        MessageReceiver receiver([&](const PostedMessage& m) {
            received.push_back(m.wParam);
            if (m.wParam == 2) modal.quit();
            if (m.wParam != 1) return;
            if (fromHandler) {
                self->Post(0x401, 2);
            } else {
                std::thread([&] { self->Post(0x401, 2); }).join();
            }
            QTimer failsafe;
            failsafe.setSingleShot(true);
            QObject::connect(&failsafe, &QTimer::timeout, &modal, &QEventLoop::quit);
            failsafe.start(10000);
            modal.exec();
            received.push_back(100);  // the modal loop ended
        });
        self = &receiver;
        receiver.Post(0x401, 1);
        QCoreApplication::sendPostedEvents(&receiver);
        EXPECT_EQ(received, (std::vector<uintptr_t>{1, 2, 100}));
    }
}
}  // namespace
