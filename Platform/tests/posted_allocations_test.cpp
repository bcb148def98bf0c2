// A posted message costs no allocation once the queue has been as long: the tick posts one every
// 5 ms for as long as the program runs. The allocator of this test program counts what the
// posting thread asks of it while counting is on.
#include "Platform/PostedMessages.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
thread_local bool tCounting = false;
std::atomic<int> gAllocations{0};

void* Allocate(std::size_t size) {
    if (tCounting) ++gAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {
TEST(PostedMessages, APostAfterTheFirstOnesAllocatesNothing) {
    int handled = 0;
    MessageReceiver receiver([&](const PostedMessage&) { ++handled; });
    const auto round = [&](int posts) {
        for (int n = 0; n < posts; ++n) receiver.Post(0x401, static_cast<uintptr_t>(n));
        QCoreApplication::sendPostedEvents(&receiver);
    };
    round(3);
    round(3);
    tCounting = true;
    for (int n = 0; n < 100; ++n) round(3);
    tCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_EQ(handled, 306);
}
}  // namespace
