// The dashboard after an import run by an import object: when the import changed tunings, every
// group and the board are switched on again, their gauges kept, and the tree's DashBoard branch
// shows them ticked under the board's labels.
#include "board_fixture.h"

#include "Platform/StringTable.h"
#include "machine/interface_objects.h"
#include "machine/menus/data_dialogs.h"
#include "machine/supervision_object.h"
#include "pages/machine_tree.h"
#include "pages/page_views.h"
#include "pages/pages_host.h"
#include "tuneware/corv_twr.h"
#include "tuneware/package_images.h"

#include <QTreeWidgetItem>

namespace boardtest {
namespace {

// The low word, 0x15, is 21, the USR number LIMIT has in the register text below; SetUp asserts
// that the machine really holds an item under this id.
constexpr uint32_t kLimit = 0x10015;

// A tuning the import converts, and the import object of the TuneWare's menu.
constexpr const char* kLimitData = "VAR(LIMIT,USR=21,MIN=100,MAX=9000,INI=7000,EME=TRUE,RCE=TRUE,SAV=TRUE)\n";
// SetUp looks the import object up by the name CONVERT, so the name here and the one there must
// stay the same.
constexpr const char* kImportFunction = "FNCIMP(IMPORTS,SUPIMP(CONVERT,TITLE=\"Convert\"))\n";

class OneMachine final : public PagesHost {
public:
    CCorvMac* machine = nullptr;
    CCorvMac* GetMachine(int slot) const override {
        return machine != nullptr && slot == machine->Slot() ? machine : nullptr;
    }
    QString GetDataStatusText(int) const override { return {}; }
    QString GetStartDir() const override { return {}; }
    QWidget* MainWindow() const override { return nullptr; }
    void PostViewNotify(int, int) override {}
    void TrackPortMenu(const MenuTarget&, QPoint) override {}
};

// ConvertAction is bound as a plain function and gets no fixture pointer, so the machine and the
// image it hands over travel through these two globals. SetUp sets the machine and TearDown clears
// both.
CCorvMac* g_importing = nullptr;
ByteBuffer g_converted;

// Plays the import function: a filled g_converted becomes the TuneWare's import result, while an
// empty one leaves importResult untouched, which is the case of an import that changed nothing.
void ConvertAction(uint32_t /*slot*/, const char* /*name*/) {
    if (!g_converted.empty()) g_importing->Tuneware()->importResult = g_converted;
}

struct NoLinks final : ItemLinks {
    void LinkSupervisor(uint32_t, int, int) override {}
    void LinkSupervisorToAll(int, int) override {}
};

// Stores the value low byte first: 6500 is 0x1964 and gives the bytes 0x64, 0x19.
DataRecord Raw(uint16_t value) {
    return DataRecord{DataRecord::Raw, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}};
}

class ImportSupport : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Any dialog the import raises returns 0 at once, so the test never waits for a user.
        SetDialogRunner([](QDialog&) { return 0; });
        Connect(kImportFunction, kLimitData);
        ASSERT_NE(machine->FindDat(kLimit), nullptr);
        // The id is searched by name; importId stays -1 when no object matches, and the assertion
        // after the loop then stops the set-up before Bind uses it.
        for (const auto& [id, object] : machine->Objects().Supervisions()) {
            if (object->GetName() == "CONVERT") importId = id;
        }
        ASSERT_GE(importId, 0);
        machine->Objects().Bind(importId, ResolvedBinding{EventList::Run, kAnyItem, 0, &ConvertAction},
                                links);
        g_importing = machine.get();
        pagesHost.machine = machine.get();
        views = std::make_unique<PageViews>(pagesHost, Qt::red, Qt::blue);
        views->AddMachine(kSlot, QStringLiteral("Engine"), QString());
        host.views = views.get();
        views->RebuildDashBoard(kSlot);
    }
    void TearDown() override {
        g_importing = nullptr;
        g_converted.clear();
        // The host lets go of the views before they are destroyed, so it never holds a dangling
        // pointer; the base fixture is torn down last.
        host.views = nullptr;
        views.reset();
        SetDialogRunner(nullptr);
        BoardFixture::TearDown();
    }

    /// Every group and the board switched off, the tree following, one group node mislabelled.
    void HideDashboard() {
        for (int kind = 0; kind < kGroupKindCount; ++kind) Board().SetGroupShown(kind, false);
        Board().SetDashboardShown(false);
        views->RebuildDashBoard(kSlot);
        // The label is spoiled after the rebuild, as a marker: if "stale" is still there after the
        // import, the import left the branch alone.
        views->Tree()->SetBoardGroupLabel(kSlot, GaugeGroup(), QStringLiteral("stale"));
    }

    /// The group of the automatic dashboard's first window.
    [[nodiscard]] int GaugeGroup() const {
        const std::optional<GroupPosition> place = Board().FindGroupPosition(0);
        return place ? place->kind : 0;
    }

    int importId = -1;
    NoLinks links;
    OneMachine pagesHost;
    std::unique_ptr<PageViews> views;
};

TEST_F(ImportSupport, AnImportThatChangedTuningsShowsTheWholeDashboardWithItsGaugesKept) {
    const size_t gauges = Windows().size();
    ASSERT_GT(gauges, 0u) << "the automatic dashboard";
    // The group is read while the automatic dashboard is still untouched, and both cases then look
    // at the same tree node.
    const int group = GaugeGroup();
    struct Case {
        bool converted;
        bool shown;
    };
    // The unchanged import runs first and must leave everything hidden; HideDashboard then gives
    // the second case the same starting point.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.converted);
        HideDashboard();
        ApplicationDataImage image = machine->Tuneware()->DataImage();
        // 6500 lies within LIMIT's 100 to 9000 and differs from its initial 7000.
        image.records[kLimit] = Raw(6500);
        g_converted = c.converted ? image.Build() : ByteBuffer{};
        prompts.files = {host.defaults[kStation]};
        prompts.saveFiles = {folder.filePath(QStringLiteral("Imported.CrvTwr"))};
        machine->SetImportSupportId(importId);
        // The import reports 1 in both cases, so the return value alone does not tell whether
        // tunings changed; the checks below do.
        EXPECT_EQ(machine->ImportBySupport(), 1);

        EXPECT_EQ(Windows().size(), gauges) << "the gauges stay on the board";
        EXPECT_EQ(Board().IsDashboardShown(), c.shown);
        for (int kind = 0; kind < kGroupKindCount; ++kind)
            EXPECT_EQ(Board().IsGroupShown(kind), c.shown) << kind;
        const CCorvTree& tree = *views->Tree();
        const QTreeWidgetItem* node = tree.FindBoardGroupItem(kSlot, group);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(CCorvTree::IsChecked(node), c.shown);
        EXPECT_EQ(node->text(0), c.shown ? Board().GetGroupLabel(group) : QStringLiteral("stale"));
        const QTreeWidgetItem* dashBoard = tree.FindMachineBranch(kSlot, CCorvTree::DashBoardBranch);
        ASSERT_NE(dashBoard, nullptr);
        EXPECT_EQ(CCorvTree::IsChecked(dashBoard), c.shown);
        for (CCorvGaugeWindow* window : Windows()) EXPECT_EQ(window->isVisible(), c.shown);
    }
}

}  // namespace
}  // namespace boardtest
