// The data-access confirmation: its two dialogs, their buttons, and the choice between them.
#include "machine/windows/access_dialogs.h"
#include "machine/tests/machine_fixture.h"
#include "machine/windows/tests/window_items.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <deque>
#include <functional>

using namespace machinetest;

namespace {
constexpr uint32_t kMachine = DataAction::SourceMachine | DataAction::Execute;
constexpr uint32_t kDamaged = DataAction::SourceDamaged;
constexpr uint32_t kMandatory = DataAction::SourceEdition | DataAction::Mandatory;

// Plays the user from timers while the confirmation runs, because the constructor of CCorvAcc
// returns only when its dialogs are done.
class Confirmation : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        Make(40);
        for (uint32_t id : {0x10010u, 0x10011u, 0x10012u}) {
            ASSERT_TRUE(machine->Items().Add(std::make_unique<WindowTestItem>(
                machine->GetItemHost(), id, "ITEM_" + std::to_string(id), ItemKind::Variable)));
        }
        // The first entry comes without Execute and is the one the user may decide. The damaged
        // and the mandatory entry are locked, so their flags must come out of a run unchanged.
        entries = {{0x10010, kMachine & ~DataAction::Execute}, {0x10011, kDamaged}, {0x10012, kMandatory}};
    }
    /// Runs the confirmation; each step acts on the dialog open at its turn.
    void Run(std::vector<std::function<void(QDialog&)>> steps) {
        pending.assign(steps.begin(), steps.end());
        // Queued before the confirmation is built: its dialogs block inside the constructor, so
        // the first step can only fire from their event loop.
        QTimer::singleShot(0, [this] { NextStep(); });
        CCorvAcc confirmation(DataActionMode::SaveToTuneware, *machine, "V8:042 - Demo", entries);
    }
    void NextStep() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // No dialog is open yet, so try again at the next turn of the event loop without using
            // up a step.
            QTimer::singleShot(0, [this] { NextStep(); });
            return;
        }
        shown.push_back(dynamic_cast<CCorvAccDatDialog*>(dialog) != nullptr ? "advanced" : "standard");
        // Copied out first, because the pop destroys the queued function.
        const auto step = pending.front();
        pending.pop_front();
        // The next turn is queued before this step runs, since the step may close this dialog and
        // open the other, whose event loop then fires the timer. After the last step nothing is
        // queued.
        if (!pending.empty()) QTimer::singleShot(0, [this] { NextStep(); });
        step(*dialog);
    }
    static QPushButton* Button(QDialog& dialog, const QString& text) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text) return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    DataActionEntries entries;
    std::vector<std::string> shown;
    std::deque<std::function<void(QDialog&)>> pending;
};
}  // namespace

TEST_F(Confirmation, YesToAllAndOkExecutesOnlyTheUnlockedEntry) {
    Run({[](QDialog& d) { Button(d, "YES to all and OK")->click(); }});
    EXPECT_EQ(shown, (std::vector<std::string>{"standard"}));
    EXPECT_EQ(entries, (DataActionEntries{{0x10010, kMachine}, {0x10011, kDamaged}, {0x10012, kMandatory}}));
}

TEST_F(Confirmation, AdvancedIsRememberedAndTheDecisionsSurviveTheSwitch) {
    Run({[](QDialog& d) { Button(d, "Advanced >>")->click(); },
         [](QDialog& d) {
             auto& advanced = dynamic_cast<CCorvAccDatDialog&>(d);
             EXPECT_EQ(advanced.List()->item(2, 0)->text(), "Mandatory");
             EXPECT_EQ(advanced.List()->item(1, 1)->text(), "Damaged value");
             EXPECT_EQ(advanced.List()->item(0, 1)->text(), "Machine");
             advanced.ToggleRow(1);  // locked: stays
             advanced.ToggleRow(0);
             EXPECT_EQ(advanced.List()->item(0, 0)->text(), "Execute");
             Button(d, "<< Avanced")->click();
         },
         [](QDialog& d) { Button(d, "Advanced >>")->click(); },
         [](QDialog& d) { Button(d, "OK")->click(); }});
    // Four steps met four dialogs: each switch button closes one dialog and opens the other.
    EXPECT_EQ(shown, (std::vector<std::string>{"standard", "advanced", "standard", "advanced"}));
    EXPECT_TRUE(host.settings.advancedConfirmation);
    // Row 0 was toggled in the first advanced dialog, went through the standard one and back, and
    // OK kept it as SourceMachine | Execute.
    EXPECT_EQ(entries[0].flags, kMachine);
    EXPECT_EQ(entries[1].flags, kDamaged);

    // The next confirmation opens where the user left.
    Run({[](QDialog& d) { Button(d, "NO to all and OK")->click(); }});
    // Both shown and entries carry on from the run above, so the last name is checked, and NO has
    // to take Execute away from the first entry again.
    EXPECT_EQ(shown.back(), "advanced");
    EXPECT_EQ(entries,
              (DataActionEntries{
                  {0x10010, DataAction::SourceMachine}, {0x10011, kDamaged}, {0x10012, kMandatory}}));
}

TEST_F(Confirmation, WithoutAnythingToAskYesToAllIsDisabledAndTheEmptyAdvancedDialogEndsAtOnce) {
    entries = {{0x10011, kDamaged}};
    Run({[](QDialog& d) {
        EXPECT_FALSE(Button(d, "YES to all and OK")->isEnabled());
        Button(d, "NO to all and OK")->click();
    }});
    host.settings.advancedConfirmation = true;
    entries.clear();
    // No step is queued here, so a dialog that waited for the user would hang the test; that the
    // constructor returns is part of the check.
    CCorvAcc confirmation(DataActionMode::ReadFromMachine, *machine, "V8:042 - Demo", entries);
    EXPECT_TRUE(entries.empty());
}
