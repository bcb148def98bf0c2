#pragma once
// A machine with a TuneWare of pages, on the small fake bus of the machine tests, shown in the
// real tree and tab view: the test drives it tick by tick and looks at the lists.

#include "Tests/support/fake_bus_engine.h"
#include "pages/page_views.h"
#include "pages/pages_host.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

class CCorvTree;
class CCorvView;
class CDatListCtrl;
class CVarListCtrl;
class CMapListCtrl;
class CGridListCtrl;

namespace pagestest {

/// The document's side for the views: the fixture's machine, texts, clicks and menus.
class FakePagesHost final : public PagesHost {
public:
    CCorvMac* machine = nullptr;
    int machineSlot = 8;
    QString startFolder;
    struct Click {
        int control;
        int cell;
    };
    std::vector<Click> clicks;
    std::vector<MenuTarget> menus;

    CCorvMac* GetMachine(int slot) const override { return slot == machineSlot ? machine : nullptr; }
    QString GetDataStatusText(int status) const override {
        return QStringLiteral("Status %1").arg(status, 4, 16);
    }
    QString GetStartDir() const override { return startFolder; }
    QWidget* MainWindow() const override { return nullptr; }
    void PostViewNotify(int controlIndex, int cell) override { clicks.push_back({controlIndex, cell}); }
    void TrackPortMenu(const MenuTarget& target, QPoint /*screen*/) override { menus.push_back(target); }
};

/// The machine's host of the machine tests, with the views.
class PagesMachineHost final : public fakebus::MachineHostOnFakeBus {
public:
    MachineViews* views = nullptr;

    MachineViews* Views() override { return views; }
};

/// The register of the test TuneWare: variables on a settings page, a map and a configuration.
extern const char* const kPagesRegister;

class PageFixture : public ::testing::Test {
protected:
    static constexpr int kStation = 40;
    static constexpr int kSlot = 8;

    void SetUp() override;
    void TearDown() override;

    /// Station 40 connects with its default TuneWare of pages; the window is shown at a size.
    void Connect(const char* registerText = kPagesRegister, QSize size = {900, 700});
    void Tick();
    void RunFor(uint32_t ms);
    /// Handles what was posted: the machine's state work and the lists' clicks.
    void Pump();
    /// Lets the window paint what was marked.
    static void Paint();

    [[nodiscard]] CCorvView& View() const;
    [[nodiscard]] CCorvTree& Tree() const;
    [[nodiscard]] int SupId(const char* name) const { return machine->GetSupId(name); }
    [[nodiscard]] CDatListCtrl* List(int controlIndex) const;
    [[nodiscard]] CVarListCtrl* VarList(int controlIndex = 0) const;
    [[nodiscard]] CGridListCtrl* GridList(int controlIndex = 0) const;
    /// Presses a key on the view, as the keyboard gives it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// The 2-byte write frames sent to an object.
    [[nodiscard]] std::vector<uint16_t> WritesTo(uint16_t object) const;
    /// The page's tab titles, in order.
    [[nodiscard]] QStringList TabTitles() const;

    machinetest::TestPrompts prompts;
    PagesMachineHost host;
    FakePagesHost pagesHost;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<PageViews> views;
    std::unique_ptr<CCorvMac> machine;
    fakebus::Answers answers;
    QTemporaryDir folder;
    uint32_t now = 0;
    uint32_t lastBeat = 0;
    uint16_t heartbeatObject = 0x7000;
    size_t answered = 0;
    bool alive = true;  ///< the machine beats and answers
};

}  // namespace pagestest
