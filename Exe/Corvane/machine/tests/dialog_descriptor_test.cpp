// Data dialog descriptors: what they may list, which item is current and how the keys walk.
#include "fake_supervision_host.h"

#include <gtest/gtest.h>

namespace {
class Descriptor : public ::testing::Test {
protected:
    void SetUp() override {
        host.AddFunction(FunctionType::Pag, 10);
        host.AddSupervision<CCorvSupPag>(1, 10);
    }
    FakeSupervisionHost host;
};
}  // namespace

TEST_F(Descriptor, EachKindListsOnlyTheItemsItCanShow) {
    host.itemKinds = {{0x10001, 0}, {0x10002, 0}, {0x10003, 1}, {0x10004, 15}, {0x10005, 2}, {0x10006, 17}};
    struct Case {
        int kind;
        std::vector<uint32_t> items;
        bool consistent;
    };
    const Case cases[] = {
        {DialogKind::Variables, {}, true},
        {DialogKind::Variables, {0x10001, 0x10002}, true},
        {DialogKind::Variables, {0x10001, 0x10003}, false},
        {DialogKind::Variables, {0x10009}, false},  // not in the machine
        {DialogKind::Buffers, {0x10004}, true},
        {DialogKind::Buffers, {0x10005}, true},
        {DialogKind::Buffers, {0x10003, 0x10004}, false},
        {DialogKind::Maps, {0x10005}, true},
        {DialogKind::Maps, {0x10003}, false},
        {DialogKind::ListsOfValues, {0x10006}, true},
        {DialogKind::ListsOfValues, {0x10001}, false},
        {DialogKind::Status, {0x10001}, true},
        {DialogKind::Status, {0x10001, 0x10002}, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        CCorvDlgDlg& dialog = host.AddDialog(id++, c.kind, 1, c.items);
        EXPECT_EQ(dialog.TypeCode(), c.kind);
        EXPECT_EQ(dialog.IsConsistent(), c.consistent)
            << "kind " << c.kind << ", " << c.items.size() << " items";
    }
}

TEST_F(Descriptor, TheKeysWalkAmongSelectableItemsWithoutWrapping) {
    CCorvDlgDlg& dialog = host.AddDialog(5, DialogKind::Variables, 1, {0x10001, 0x10002, 0x10003});
    host.itemShown = {{0x10001, true}, {0x10002, true}, {0x10003, true}};
    host.itemSelectable = {{0x10002, false}};
    EXPECT_EQ(dialog.SelectNextItem(), -1) << "no current item yet";
    dialog.ResetCurrent();
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    EXPECT_EQ(dialog.SelectNextItem(), 2);
    EXPECT_EQ(dialog.SelectNextItem(), -1);
    EXPECT_EQ(dialog.CurrentIndex(), 2);
    EXPECT_EQ(dialog.SelectPreviousItem(), 0);
    EXPECT_EQ(dialog.SelectLastItem(), 2);
    EXPECT_EQ(dialog.SelectItem(1), 2) << "an unselectable item leaves the current one";
    host.itemSelectable[0x10003] = false;
    EXPECT_EQ(dialog.Current(), 0) << "a current item that became unselectable moves on, wrapping";
    dialog.SetEnabled(false);
    EXPECT_EQ(dialog.FindSelectableItemFrom(0), -1);
}

TEST_F(Descriptor, ItsLevelsCombineWithThoseOfItsPage) {
    CCorvDlgDlg& dialog = host.AddDialog(5, DialogKind::Variables, 1, {0x10001});
    host.itemShown[0x10001] = true;
    AccessAttribute access;
    access.levels = {4, 4, 4};
    access.right = 12;
    dialog.SetAccess(access);
    host.levels[12] = 3;
    EXPECT_EQ(dialog.CanUseLevel2(), 1);
    dialog.ResetCurrent();
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    host.levels[12] = 5;
    EXPECT_EQ(dialog.CanUseLevel2(), 0);
    dialog.ResetCurrent();
    EXPECT_EQ(dialog.CurrentIndex(), -1);
    host.levels[12] = 0;
    host.supervisions[1]->SetAccess(access);  // the page's own right falls short now
    host.levels[12] = 5;
    access.levels = {7, 7, 7};
    dialog.SetAccess(access);
    EXPECT_EQ(dialog.CanUseLevel1(), 0);
    host.supervisions.erase(1);
    EXPECT_EQ(dialog.CanUseLevel3(), 0) << "without its page no level passes";
}

TEST_F(Descriptor, AStatusListHasNoCurrentItem) {
    CCorvDlgDlg& dialog = host.AddDialog(5, DialogKind::Status, 1, {0x10001});
    host.itemShown[0x10001] = true;
    dialog.ResetCurrent();
    EXPECT_EQ(dialog.Current(), -1);
    EXPECT_TRUE(dialog.HasShownItem());
}
