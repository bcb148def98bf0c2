#pragma once
// A machine with a TuneWare of engine variables on the small fake bus of the machine tests, with
// its real dashboard: the test drives it tick by tick, sets the values the engine answers and
// looks at the gauge windows. The budget is the document's, shared with a second board.

#include "Tests/support/fake_bus_engine.h"
#include "dashboards/board.h"
#include "dashboards/gauge_budget.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

namespace boardtest {

/// The program around the boards: the budget, the main window, recorded menus and focus.
class FakeBoardHost final : public BoardHost {
public:
    GaugeBudget budget;
    QWidget* mainWindow = nullptr;
    std::vector<std::pair<int, int>> menus;
    int focusGiven = 0;
    int online = 1;
    std::vector<CCorvBoard*> boards;  ///< offered the budget when some is given back
    ScopeWindowFactory* scopes = nullptr;
    GaugeEditors* editors = nullptr;

    int AllocGraphChannels(int slot, int n) override;
    QWidget* MainWindow() const override { return mainWindow; }
    QPoint ClientRectToScreen() const override { return {100, 80}; }
    void FocusMainWindow() override { ++focusGiven; }
    bool FocusIsOnFrame() const override { return false; }
    void PostGaugeMenu(int slot, int element) override { menus.emplace_back(slot, element); }
    int CountOnlineMachines() const override { return online; }
    ScopeWindowFactory* ScopeWindows() const override { return scopes; }
    GaugeEditors* Editors() const override { return editors; }

private:
    int m_nesting = 0;
};

/// The machine's host: the fake bus of the machine tests, with the board as the machine's part.
class BoardMachineHost final : public fakebus::MachineHostOnFakeBus {
public:
    FakeBoardHost* boards = nullptr;
    bool createGraph = true;

    MachineSettings GetMachineSettings() const override {
        MachineSettings settings;
        settings.createGraph = createGraph;
        return settings;
    }
    bool GraphBudgetLeft() const override { return boards != nullptr && boards->budget.Free() > 0; }
    MachineViews* Views() override { return views; }
    MachineViews* views = nullptr;
    MachineParts CreateParts(CCorvMac& machine) override;
};

/// Object numbers of the engine's variables (USR storage).
enum Object : uint32_t {
    Rpm = 0x10010,
    Temperature = 0x10011,
    Intake = 0x10012,
    Throttle = 0x10013,
    Lambda = 0x10014,
};

class BoardFixture : public ::testing::Test {
protected:
    static constexpr int kStation = 40;
    static constexpr int kSlot = 8;

    void SetUp() override;
    void TearDown() override;

    /// Station 40 connects with its TuneWare and goes online; its values are read once. What
    /// follows the register's {INTERFACE} lines, and more lines of its {DATA}, may be given.
    void Connect(const std::string& boardParagraph = {}, const std::string& moreData = {});
    void Tick();
    void RunFor(uint32_t ms);
    void Pump();
    /// The engine answers this raw value for the object from now on.
    void SetValue(uint32_t object, uint16_t raw);
    /// Runs until the item shows the value (and the gauges had a push).
    void Settle(uint32_t object, uint16_t raw);
    /// The engine sends the value it answers for the object now, without a tick of the machine:
    /// the item has it before the board's next push.
    void SendMeasured(uint32_t object);

    [[nodiscard]] CCorvBoard& Board() const { return *dynamic_cast<CCorvBoard*>(machine->Board()); }
    [[nodiscard]] std::vector<CCorvGaugeWindow*> Windows() const;
    template <typename W>
    [[nodiscard]] W* First() const {
        for (CCorvGaugeWindow* w : Windows()) {
            if (auto* found = dynamic_cast<W*>(w)) return found;
        }
        return nullptr;
    }

    machinetest::TestPrompts prompts;
    FakeBoardHost boardHost;
    BoardMachineHost host;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<CCorvMac> machine;
    fakebus::Answers answers;
    QTemporaryDir folder;
    uint32_t now = 0;
    uint32_t lastBeat = 0;
    uint16_t heartbeatObject = 0x7000;
    size_t answered = 0;
};

}  // namespace boardtest
