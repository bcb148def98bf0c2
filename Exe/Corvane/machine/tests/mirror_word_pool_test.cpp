/*
 * Checks the ring of indices that a MirrorWordPool lends, from the first Take to the reuse of a
 * returned index.
 */
#include "machine/mirror_word_pool.h"

#include <gtest/gtest.h>

namespace {
TEST(MirrorWordPool, LendsInOrderAndKeepsOneBack) {
    MirrorWordPool pool;
    for (uint16_t i = 0; i < 1023; ++i) ASSERT_EQ(pool.Take(), i);
    EXPECT_TRUE(pool.Empty());
    EXPECT_EQ(pool.Take(), std::nullopt);
}

TEST(MirrorWordPool, AnIndexGivenBackIsReusedLast) {
    MirrorWordPool pool;
    ASSERT_EQ(pool.Take(), 0);
    ASSERT_EQ(pool.Take(), 1);
    pool.GiveBack(0);
    for (uint16_t i = 2; i < 1023; ++i) ASSERT_EQ(pool.Take(), i);
    EXPECT_EQ(pool.Take(), 1023);
    EXPECT_TRUE(pool.Empty()) << "the index last given back stays in the ring";
    // The ring holds only 0 here, the one kept back; adding 7 behind it frees 0 to be lent.
    pool.GiveBack(7);
    EXPECT_EQ(pool.Take(), 0) << "the returned index comes after every fresh one";
    EXPECT_TRUE(pool.Empty());
}
}  // namespace
