#pragma once
// A real board of a machine of the machine tests, whose scopes read a table of items: the test
// adds scopes, feeds them through the board's tick in steps of machine time and presses their
// buttons as the gauge library would.

#include "dashboards/board.h"
#include "fake_scope_items.h"
#include "machine/tests/machine_fixture.h"
#include "scopes/scope_window.h"
#include "scopes/scope_windows.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace scopestest {

class FakeBoardHost final : public BoardHost {
public:
    explicit FakeBoardHost(FakeScopeItems& items)
        : scopes([&items](CCorvBoard&) { return std::make_unique<ItemsView>(items); }) {}

    int AllocGraphChannels(int, int n) override { return n; }
    QWidget* MainWindow() const override { return nullptr; }
    QPoint ClientRectToScreen() const override { return {}; }
    void FocusMainWindow() override {}
    bool FocusIsOnFrame() const override { return false; }
    void PostGaugeMenu(int, int) override {}
    int CountOnlineMachines() const override { return 1; }
    ScopeWindowFactory* ScopeWindows() const override { return const_cast<::ScopeWindows*>(&scopes); }

private:
    /// The fixture's items, shared by every scope of the board.
    class ItemsView final : public ScopeItems {
    public:
        explicit ItemsView(FakeScopeItems& items) : m_items(items) {}
        std::optional<uint32_t> FindByName(const std::string& name) const override {
            return m_items.FindByName(name);
        }
        bool Exists(uint32_t id) const override { return m_items.Exists(id); }
        bool IsShown(uint32_t id) const override { return m_items.IsShown(id); }
        bool IsAvailable(uint32_t id) const override { return m_items.IsAvailable(id); }
        std::optional<uint16_t> RawValue(uint32_t id) const override { return m_items.RawValue(id); }
        std::string Name(uint32_t id) const override { return m_items.Name(id); }
        QString NameText(uint32_t id, int language) const override { return m_items.NameText(id, language); }
        RawLimits Limits(uint32_t id) const override { return m_items.Limits(id); }
        QString DisplayText(uint32_t id, uint16_t raw) const override { return m_items.DisplayText(id, raw); }

    private:
        FakeScopeItems& m_items;
    };
    ::ScopeWindows scopes;
};

/// One machine with its board.
struct BoardOfMachine {
    BoardOfMachine(int number, FakeScopeItems& items) : boardHost(items) {
        machine = std::make_unique<CCorvMac>(number, number, machineHost);
        machine->Initialize();
        board = std::make_unique<CCorvBoard>(*machine, boardHost);
    }
    ~BoardOfMachine() {
        board.reset();
        // The ended windows go with the event loop's deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        machine.reset();
    }
    /// A new open scope, its graph built as its first paint would.
    CCorvScopeWindow& AddScope(const DEVBOARD& definition) {
        const int index = board->AddElement(definition, true);
        EXPECT_GE(index, 0);
        auto* scope = dynamic_cast<CCorvScopeWindow*>(board->GetElement(index)->window.data());
        scope->BuildPage();
        return *scope;
    }
    /// The board's tick for so long of machine time, every 5 ms.
    void RunFor(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 5) {
            clock += 5;
            board->OnTick(clock);
        }
    }

    machinetest::FakeMachineHost machineHost;
    FakeBoardHost boardHost;
    std::unique_ptr<CCorvMac> machine;
    std::unique_ptr<CCorvBoard> board;
    uint32_t clock = 1000;
};

}  // namespace scopestest
