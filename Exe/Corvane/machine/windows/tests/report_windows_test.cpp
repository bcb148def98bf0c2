// The data state report, the machine state report and the TuneWare state report of a machine,
// fed with items whose states the tests set.
#include "machine/tests/machine_fixture.h"
#include "machine/windows/data_report_window.h"
#include "machine/windows/frames_window.h"
#include "machine/windows/machine_window_parts.h"
#include "machine/windows/security_pictures.h"
#include "machine/windows/security_report_window.h"
#include "machine/windows/tests/window_items.h"
#include "machine/windows/tuneware_reports.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace machinetest;

namespace {
// State words of items as the data report reads them. The faults given to CCorvTwrRepDialog use
// other values: there 0x20000000 is the damaged value, while here it means not yet received.
constexpr uint32_t kValid = 0x80000000;
constexpr uint32_t kNotReceived = 0x20000000;
constexpr uint32_t kDamaged = 0x40000000;

// Gives the tests a machine with its real windows, items with chosen states, and the data report
// reading them.
class MachineReports : public MachineFixture {
protected:
    void MakeMachine(int number) {
        host.makeParts = [](CCorvMac& m) { return MakeMachineWindowParts(m, nullptr); };
        // The second argument follows the number up to 7 and stays at 8 from there: machine 1
        // passes 1, machine 40 passes 8.
        Make(number, number < 8 ? number : 8);
        // Taken anew for each machine, as the report belongs to the machine and goes away with it.
        report = dynamic_cast<CCorvDatRepDialog*>(machine->Windows().dataReport.get());
        ASSERT_NE(report, nullptr);
    }
    WindowTestItem& Add(uint32_t dataId, const std::string& name, int kind = ItemKind::Variable,
                        bool bothWays = true) {
        auto item = std::make_unique<WindowTestItem>(machine->GetItemHost(), dataId, name, kind);
        // Without the two attributes the item stands for data that the report must leave out.
        if (bothWays) item->SetBothWays();
        // The reference is taken before the move; it stays good afterwards because the object
        // itself does not move, only its ownership.
        WindowTestItem& added = *item;
        EXPECT_TRUE(machine->Items().Add(std::move(item)));
        return added;
    }
    void Report(WindowTestItem& item, uint32_t state) {
        // The state comes first: the report is told just the id and looks up the state in the
        // item.
        item.SetStateWord(state);
        report->ReportItemState(item.DataId());
    }
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < report->List()->rowCount(); ++row)
            texts << report->List()->item(row, column)->text();
        return texts;
    }
    CCorvDatRepDialog* report = nullptr;
};
}  // namespace

TEST_F(MachineReports, UnreadTuningsAreListedAscendingAndTheReportEndsWithAllDataValid) {
    MakeMachine(40);
    WindowTestItem& c = Add(0x10030, "C", ItemKind::Map);
    WindowTestItem& a = Add(0x10010, "A");
    WindowTestItem& b = Add(0x20020, "B", ItemKind::Buffer);
    WindowTestItem& system = Add(0x00200, "SYSTEM");
    WindowTestItem& oneWay = Add(0x10040, "ONE_WAY", ItemKind::Variable, false);
    // Reported out of order as C, A, B, so that a list in order of arrival would fail. SYSTEM, by
    // its low id, and ONE_WAY, by its missing attributes, must give no row.
    for (WindowTestItem* item : {&c, &a, &b, &system, &oneWay}) Report(*item, kNotReceived);

    EXPECT_EQ(Column(0), (QStringList{"Not yet received", "Not yet received", "Not yet received"}));
    EXPECT_EQ(Column(1),
              (QStringList{"Keeps original value", "Keeps original value", "Keeps original value"}));
    // The ids 0x10010, 0x10030 and 0x20020 give variable, map, table; an item of kind Buffer is
    // shown as a table.
    EXPECT_EQ(Column(2), (QStringList{"variable", "map", "table"})) << "ascending by id: A, C, B";
    EXPECT_TRUE(report->List()->isEnabled());
    EXPECT_EQ(report->Summary(),
              "SOME DATA ARE NOT YET VALID:\nThey have not yet been received from the machine. "
              "It is better to wait for receiving them before saving the Tuneware\n")
        << "a bus machine adds nothing for data not yet received";
    // The union is the OR of the states that have a row, here three times the same bit.
    EXPECT_EQ(report->ListedUnion(), kNotReceived);

    // Reporting an item that is already listed replaces its row: still three rows, with the first
    // one changed.
    Report(a, kDamaged);
    EXPECT_EQ(Column(0), (QStringList{"Damaged value", "Not yet received", "Not yet received"}));
    EXPECT_TRUE(report->Summary().contains("SOME INVALID DATA ARE ALSO INVALID IN THE MACHINE"));

    // A valid state removes the item's row. The last one to go also turns the summary and disables
    // the list.
    for (WindowTestItem* item : {&b, &a, &c}) Report(*item, kValid);
    EXPECT_EQ(report->List()->rowCount(), 0);
    EXPECT_EQ(report->Summary(), "ALL TUNEWARE DATA ARE VALID");
    EXPECT_FALSE(report->List()->isEnabled());
    EXPECT_EQ(report->ListedUnion() | report->HiddenUnion(), 0u);
}

TEST_F(MachineReports, AnUnreachableFaultHasNoRowButReachesTheSummaryWithoutItsNotUsableBit) {
    MakeMachine(40);
    WindowTestItem& hidden = Add(0x10010, "HIDDEN");
    hidden.SetRightIndex(28);
    hidden.SetAccessLevel3(-2);  // below any level the machine can require
    // Two bits go in, 0x08000000 and 0x40000000, and only the second may arrive in the hidden
    // union. The item has no row because the user cannot reach it.
    Report(hidden, 0x08000000 | kDamaged);
    EXPECT_EQ(report->List()->rowCount(), 0);
    EXPECT_EQ(report->HiddenUnion(), kDamaged);
    EXPECT_FALSE(report->List()->isEnabled());
    EXPECT_TRUE(report->Summary().startsWith("SOME DATA TO WHICH YOU CANNOT ACCESS ARE NOT VALID:"));
    EXPECT_TRUE(report->Summary().endsWith("Then make a machine update with this corrected Tuneware."));
}

TEST_F(MachineReports, TheFramesWindowListsOnlyUserVariablesAndCountsByName) {
    MakeMachine(40);
    Add(0x10010, "SPEED");
    Add(0x30011, "GROUP_SPEED");
    Add(0x00300, "SYSTEM_SPEED");
    Add(0x40010, "VIRTUAL");
    Add(0x10012, "A_MAP", ItemKind::Map);
    auto* frames = dynamic_cast<CTrameData*>(machine->Windows().frames.get());
    ASSERT_NE(frames, nullptr);
    // Seven names give three rows: the system, the virtual, the map and the unknown name are
    // passed over, and the second SPEED adds a row of its own.
    for (const char* name : {"SPEED", "GROUP_SPEED", "SYSTEM_SPEED", "VIRTUAL", "A_MAP", "MISSING", "SPEED"})
        frames->AddVariable(name);
    frames->SetFrameCount("SPEED", 42);
    // A count for a name without a row changes nothing.
    frames->SetFrameCount("MISSING", 7);
    QStringList rows;
    for (int row = 0; row < frames->List()->rowCount(); ++row) {
        rows << frames->List()->item(row, 0)->text() + " " + frames->List()->item(row, 1)->text() + " " +
                    frames->List()->item(row, 2)->text();
    }
    EXPECT_EQ(rows, (QStringList{"SPEED USR 0", "GROUP_SPEED GRP 0", "SPEED USR 42"}))
        << "the name added twice refers to its newer row";
}

// Each case builds a new machine with the same two maps and checks the list, the summary, the
// offer and the buttons that follow from the faults.
TEST_F(MachineReports, TheMachineStateReportOffersByTheFaultsAndTheKindOfMachine) {
    struct Case {
        // In these cases number 40 makes a bus machine and number 1 a generic one, which decides
        // between the texts and offers of the same fault.
        int machine;
        DataFaultEntries faults;
        int rows;
        const char* summaryStart;
        CCorvTwrRepDialog::Offer offer;
        bool okShown;
        const char* cancel;
    };
    using Offer = CCorvTwrRepDialog::Offer;
    // In the fourth case 0x04000000 is no listed fault, so two entries give one row. Their union
    // 0x0C000000 is partly out of reach, which rules out opening. In the last case no item has the
    // id 0x99999, so there is no row, yet its fault still chooses the summary.
    const Case cases[] = {
        {40,
         {{0x10010, 0x20000000}},
         1,
         "SOME DATA IN THIS TUNEWARE ARE DAMAGED :\n\nOpen",
         Offer::CancelOnly,
         false,
         "Cancel opening"},
        {1,
         {{0x10010, 0x20000000}},
         1,
         "SOME DATA IN THIS TUNEWARE ARE DAMAGED :\n\nYou",
         Offer::UpdateOrOpen,
         true,
         "Open Tuneware"},
        {40,
         {{0x10010, 0x10000000}},
         0,
         "THIS TUNEWARE CANNOT BE USED\nSome data to which you cannot",
         Offer::UpdateOrCancel,
         true,
         "Cancel opening"},
        {1,
         {{0x10010, 0x04000000}, {0x10020, 0x08000000}},
         1,
         "THIS TUNEWARE CANNOT BE USED\nSome data to which you can ",
         Offer::UpdateOrCancel,
         true,
         "Cancel opening"},
        {1, {{0x10010, 0x08000000}}, 1, "SOME MAPS", Offer::OpenOnly, false, "Open Tuneware"},
        {40, {{0x99999, 0x02000000}}, 0, "SOME CONFIGURATIONS", Offer::CancelOnly, false, "Cancel opening"},
    };
    for (const Case& c : cases) {
        // The old machine goes before the new one is made. The dialog of the last round is already
        // gone by then, as it holds a reference to its machine.
        machine.reset();
        MakeMachine(c.machine);
        Add(0x10010, "FIRST", ItemKind::Map);
        Add(0x10020, "SECOND", ItemKind::Map);
        CCorvTwrRepDialog dialog(nullptr, *machine, "M - T", c.faults);
        const std::string label = "case " + std::to_string(&c - cases);
        EXPECT_EQ(dialog.List()->rowCount(), c.rows) << label;
        EXPECT_EQ(dialog.List()->isEnabled(), c.rows > 0) << label;
        EXPECT_TRUE(dialog.Summary().startsWith(c.summaryStart))
            << label << ": " << dialog.Summary().toStdString();
        EXPECT_EQ(dialog.GetOffer(), c.offer) << label;
        EXPECT_EQ(!dialog.OkButton()->isHidden(), c.okShown) << label;
        EXPECT_EQ(dialog.CancelButton()->text(), c.cancel) << label;
        // Shown first, since a dialog that was never shown is invisible whether or not accept()
        // did anything.
        dialog.show();
        dialog.accept();  // Enter
        EXPECT_EQ(dialog.isVisible(), !c.okShown)
            << label << ": Enter does nothing where only Cancel is offered";
    }
}

TEST_F(MachineReports, TheSecuritySwitchesHandTheirStateBack) {
    MakeMachine(40);
    int warnings = 1;
    CCorvTwrUpgDialog dialog(nullptr, *machine, "M - T", warnings);
    // The box says that warnings are off, so it is the reverse of the variable: 1 gives an empty
    // box and 0 a ticked one.
    EXPECT_FALSE(dialog.WarningsBox()->isChecked());
    dialog.WarningsBox()->click();
    // The variable changes with the click itself; no button of the dialog has to confirm it.
    EXPECT_EQ(warnings, 0);
    dialog.WarningsBox()->click();
    EXPECT_EQ(warnings, 1);

    auto* security = dynamic_cast<CCorvMacUpgDialog*>(machine->Windows().securityReport.get());
    ASSERT_NE(security, nullptr);
    RunFor(1000);  // the machine's name comes with its domain
    EXPECT_EQ(security->windowTitle(), "DATA SECURITY : V8:042");
    security->Show();
    EXPECT_FALSE(security->WarningsBox()->isChecked());
    security->WarningsBox()->click();
    // The host records what it is asked to set: ticking the box asks once for the warnings not to
    // be shown.
    EXPECT_EQ(host.showSecureSet, (std::vector<bool>{false}));
    security->Hide();
    security->Show();
    EXPECT_TRUE(security->WarningsBox()->isChecked()) << "the box shows the program's setting";
}

TEST_F(MachineReports, EachSecurityReportShowsItsPictureLeftOfItsTexts) {
    MakeMachine(40);
    int warnings = 1;
    CCorvTwrUpgDialog tuneware(nullptr, *machine, "M - T", warnings);
    auto* security = dynamic_cast<CCorvMacUpgDialog*>(machine->Windows().securityReport.get());
    ASSERT_NE(security, nullptr);
    const std::pair<QDialog*, SecurityPicture::Kind> cases[] = {{security, SecurityPicture::Kind::Machine},
                                                                {&tuneware, SecurityPicture::Kind::Tuneware}};
    for (const auto& [dialog, kind] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        dialog->show();
        // The picture gets its size and place when the events of the show are handled.
        QApplication::processEvents();
        const auto pictures = dialog->findChildren<SecurityPicture*>();
        ASSERT_EQ(pictures.size(), 1);
        SecurityPicture& picture = *pictures.front();
        EXPECT_EQ(picture.GetKind(), kind);
        EXPECT_EQ(picture.size(), picture.sizeHint()) << "shown whole";
        // Drawn: the warning colour of the shield or the padlock covers a good part of it.
        const QImage image = picture.grab().toImage();
        // Counts pixels with strong red, a fair amount of green and little blue: (255, 190, 0)
        // counts, while a pure red, a grey or a white does not.
        int warm = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() > 100 && c.blue() < 90) ++warm;
            }
        }
        // More than a tenth of the picture: for 100 by 100 pixels at least 1001 of them. An empty
        // or plain grey picture would fail.
        EXPECT_GT(warm, image.width() * image.height() / 10);
        // Label and picture may have different parents, so both are mapped to the dialog before
        // their positions are compared.
        const int right = picture.mapTo(dialog, QPoint(picture.width(), 0)).x();
        for (const QLabel* text : dialog->findChildren<QLabel*>()) {
            // The wrapping labels are the report's texts. A label that does not wrap, such as the
            // question beside Yes and No, may stand below the picture and start further left.
            if (text->wordWrap()) {
                EXPECT_GE(text->mapTo(dialog, QPoint()).x(), right) << text->text().toStdString();
            }
        }
        dialog->hide();
    }
}
