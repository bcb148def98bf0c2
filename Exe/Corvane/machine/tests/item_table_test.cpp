// The item table: every item is found by its id and its place in the creation order, whatever
// its origin and object number, and an id of no item finds nothing.
#include "machine/item_table.h"
#include "item_fixtures.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CCorvDatDat> Item(FakeItemHost& host, uint32_t dataId, std::string name) {
    return std::make_unique<TestItem>(host, dataId, std::move(name));
}

TEST(ItemTable, EachIdFindsItsItemAndItsPlaceInCreationOrder) {
    FakeItemHost host;
    ItemTable table;
    // System, user and group origins, a high object number, and an id beyond the bus origins.
    const uint32_t ids[] = {0x00002, 0x10010, 0x1FFFF, 0x30007, 0x10001, 0x90004};
    for (size_t n = 0; n < std::size(ids); ++n)
        ASSERT_TRUE(table.Add(Item(host, ids[n], "V" + std::to_string(n))));
    for (size_t n = 0; n < std::size(ids); ++n) {
        ASSERT_NE(table.Find(ids[n]), nullptr) << std::hex << ids[n];
        EXPECT_EQ(table.Find(ids[n])->DataId(), ids[n]);
        EXPECT_EQ(table.IndexOf(ids[n]), n);
    }
    EXPECT_EQ(table.FindByName("V3")->DataId(), 0x30007u);
}

TEST(ItemTable, IdsOfNoItemFindNothing) {
    FakeItemHost host;
    ItemTable table;
    ASSERT_TRUE(table.Add(Item(host, 0x10010, "SPEED")));
    // Same object number in another origin, below and beyond the highest loaded, another id.
    for (uint32_t id : {0x00010u, 0x20010u, 0x1000Fu, 0x10011u, 0x1FFFFu, 0x90010u, 0xFFFFFFFFu}) {
        EXPECT_EQ(table.Find(id), nullptr) << std::hex << id;
        EXPECT_FALSE(table.IndexOf(id).has_value()) << std::hex << id;
    }
}

TEST(ItemTable, ATakenIdOrNameIsRefusedAndClearingForgetsEveryItem) {
    FakeItemHost host;
    ItemTable table;
    ASSERT_TRUE(table.Add(Item(host, 0x10010, "SPEED")));
    EXPECT_FALSE(table.Add(Item(host, 0x10010, "OTHER")));
    EXPECT_FALSE(table.Add(Item(host, 0x10011, "SPEED")));
    EXPECT_EQ(table.Size(), 1u);
    table.Clear();
    EXPECT_EQ(table.Find(0x10010), nullptr);
    EXPECT_FALSE(table.IdOf("SPEED").has_value());
    ASSERT_TRUE(table.Add(Item(host, 0x10011, "SPEED")));
    EXPECT_EQ(table.IndexOf(0x10011), 0u);
}

}  // namespace
