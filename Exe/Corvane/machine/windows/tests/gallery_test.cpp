// Every window of a machine laid out as the user sees it, in English and in French: no button or
// label is narrower than its text. With CORVANE_GALLERY_DIR set, each window is also saved there as a
// picture.
#include "Platform/StringTable.h"
#include "Tests/support/clipped_texts.h"
#include "machine/tests/machine_fixture.h"
#include "machine/windows/access_dialogs.h"
#include "machine/windows/data_report_window.h"
#include "machine/windows/frames_window.h"
#include "machine/windows/machine_window_parts.h"
#include "machine/windows/reset_window.h"
#include "machine/windows/security_report_window.h"
#include "machine/windows/tests/window_items.h"
#include "machine/windows/tuneware_reports.h"
#include "machine/windows/windows_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <cstdlib>

using namespace machinetest;

namespace {
// Pixels a cell needs besides its text: a text 100 pixels wide asks for a column of at least 112.
constexpr int kCellMargins = 12;

// Builds a machine with its real windows and four items, then shows the windows one after the
// other and measures their texts.
class Gallery : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        // Set before Make, so that the machine made there gets the real windows and not the
        // fixture's own parts.
        host.makeParts = [](CCorvMac& m) { return MakeMachineWindowParts(m, nullptr); };
        Make(40);
        RunFor(1000);
        // The names carry the id in decimal: 0x10010 becomes ITEM_65552 and 0x10013 becomes
        // ITEM_65555. The frames window below is asked for its rows by these names.
        for (uint32_t id : {0x10010u, 0x10011u, 0x10012u, 0x10013u}) {
            auto item =
                std::make_unique<WindowTestItem>(machine->GetItemHost(), id, "ITEM_" + std::to_string(id),
                                                 id == 0x10012 ? ItemKind::Map : ItemKind::Variable);
            item->SetBothWays();
            // The plain pointer is kept before the move, because the machine's collection owns the
            // item from the next line on.
            items.push_back(item.get());
            ASSERT_TRUE(machine->Items().Add(std::move(item)));
        }
    }
    /// Shows the window, checks that its texts fit and saves its picture when asked to.
    void Look(QWidget& window, const QString& name) {
        window.show();
        // The layouts give the widgets their final sizes only when the events of the show are
        // handled; measured earlier, the widths would mean nothing.
        QApplication::processEvents();
        for (auto* label : window.findChildren<QLabel*>()) {
            // A label that wraps may be narrower than its text, as it continues on the next line,
            // so it is left out like hidden and empty ones.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
            EXPECT_GE(label->width(), label->minimumSizeHint().width())
                << name.toStdString() << ": " << label->text().toStdString();
        }
        for (auto* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            // For a button the size hint counts the frame and margins around the text, so this
            // asks for more than the bare text width.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << name.toStdString() << ": " << button->text().toStdString();
        }
        for (auto* list : window.findChildren<QTableWidget*>()) {
            // Every column but the last, which takes the rest of the width, holds its texts.
            for (int column = 0; column + 1 < list->columnCount(); ++column) {
                for (int row = 0; row < list->rowCount(); ++row) {
                    const QTableWidgetItem* cell = list->item(row, column);
                    if (cell == nullptr) continue;
                    EXPECT_LE(list->fontMetrics().horizontalAdvance(cell->text()) + kCellMargins,
                              list->columnWidth(column))
                        << name.toStdString() << ": " << cell->text().toStdString();
                }
            }
        }
        // With the variable unset or empty no picture is written and the widths are still checked.
        // The window is grabbed while it is shown and laid out.
        if (const QByteArray dir = qgetenv("CORVANE_GALLERY_DIR"); !dir.isEmpty()) {
            window.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
        }
        window.hide();
    }
    /// Lays out every window of the machine; the pictures' names end with the suffix.
    void LookAtEveryWindow(const QString& suffix) {
        auto& reset = dynamic_cast<CResetUser&>(*machine->Windows().reset);
        // The reset code is held for 700 ms, past the 500 ms after which the window makes its
        // offer, so it is measured with its message in place.
        state = 0xF6C0;
        RunFor(700);
        Look(reset, QStringLiteral("reset") + suffix);

        auto& frames = dynamic_cast<CTrameData&>(*machine->Windows().frames);
        // These are the items 0x10010 and 0x10011, both variables; 0x10012 is a map, which the
        // frames window does not list.
        frames.AddVariable("ITEM_65552");
        frames.AddVariable("ITEM_65553");
        frames.SetFrameCount("ITEM_65552", 20);
        Look(frames, QStringLiteral("frames") + suffix);

        auto& report = dynamic_cast<CCorvDatRepDialog&>(*machine->Windows().dataReport);
        // Each item gets another state bit, so the report is fed four different states in one go.
        items[0]->SetStateWord(0x20000000);
        items[1]->SetStateWord(0x08000000);
        items[2]->SetStateWord(0x04000000);
        items[3]->SetStateWord(0x02000000);
        for (WindowTestItem* item : items) report.ReportItemState(item->DataId());
        Look(report, QStringLiteral("data-report") + suffix);

        Look(dynamic_cast<CCorvMacUpgDialog&>(*machine->Windows().securityReport),
             QStringLiteral("security-report") + suffix);

        // The union of the faults is 0x38000000. It holds a bit of kOutOfReach and bits of
        // kReachable, so the first case of the dialog's table applies: update or cancel. The first
        // two entries get a row, while 0x10000000 is no listed fault and gets none.
        CCorvTwrRepDialog faults(nullptr, *machine, "SIM4:0000000001 - Demo",
                                 {{0x10010, 0x20000000}, {0x10012, 0x08000000}, {0x10011, 0x10000000}});
        Look(faults, QStringLiteral("machine-state-report") + suffix);
        // The dialog keeps a reference to this variable, so it is declared first and outlives it.
        int warnings = 1;
        CCorvTwrUpgDialog security(nullptr, *machine, "SIM4:0000000001 - Demo", warnings);
        Look(security, QStringLiteral("tuneware-state-report") + suffix);

        DataActionEntries entries = {
            {0x10010, 16 | 0x8000}, {0x10011, 2}, {0x10012, 32 | 0x4000}, {0x10013, 8}};
        // Both access dialogs are built directly and not through CCorvAcc, which would show just
        // the one the user's setting chooses and wait for an answer.
        CCorvAccStdDialog standard(nullptr, "SIM4:0000000001 - Demo", LoadResString(WindowText::SaveQuestion),
                                   LoadResString(WindowText::SaveYes), LoadResString(WindowText::SaveNo),
                                   *machine, entries);
        Look(standard, QStringLiteral("access-standard") + suffix);
        CCorvAccDatDialog advanced(nullptr, "SIM4:0000000001 - Demo", LoadResString(WindowText::SaveQuestion),
                                   *machine, entries);
        Look(advanced, QStringLiteral("access-advanced") + suffix);
    }
    // Not owned, in the order of their ids; valid as long as the machine keeps the items.
    std::vector<WindowTestItem*> items;
};

/// The same windows with the French catalogue beside the program installed before they are made.
class FrenchGallery : public Gallery {
protected:
    void SetUp() override {
        const char* bin = std::getenv("CORVANE_BIN_DIR");
        // Without the catalogue the set-up ends here; the texts would otherwise be measured in
        // English under a French name.
        ASSERT_TRUE(french.load(QString::fromLocal8Bit(bin ? bin : ".") + QStringLiteral("/CorvaneFRA.qm")));
        QCoreApplication::installTranslator(&french);
        Gallery::SetUp();
    }
    void TearDown() override {
        Gallery::TearDown();
        // Taken out after the machine's own tear-down, so that later tests in the same process get
        // English texts again.
        QCoreApplication::removeTranslator(&french);
    }
    QTranslator french;
};
}  // namespace

TEST_F(Gallery, EveryWindowShowsItsTextsWhole) {
    LookAtEveryWindow(QString());
}

TEST_F(FrenchGallery, InFrenchEveryWindowShowsItsTextsWhole) {
    // The suffix keeps these pictures from overwriting the English ones in the same folder.
    LookAtEveryWindow(QStringLiteral("-fr"));
    // Widths alone would also pass with untranslated texts, so one known French word in each of
    // two windows proves that the catalogue was in use.
    EXPECT_TRUE(WindowTexts(dynamic_cast<CTrameData&>(*machine->Windows().frames))
                    .contains(QStringLiteral("Fermer")));
    EXPECT_TRUE(WindowTexts(dynamic_cast<CCorvMacUpgDialog&>(*machine->Windows().securityReport))
                    .contains(QStringLiteral("Réparer")));
}
