/*
 * Makes the map editor and the 3D view for map items and runs the two map commands of the pages. A
 * command finds the map by its id and calls the map item, which comes back through the installed
 * MapWindowMaker to have the window made here. EditMap then looks the map up a second time, since
 * the editor's modal loop may outlive it.
 */
#include "pages/map_commands.h"

#include "dataitems/map_item.h"
#include "machine/machine.h"
#include "machine/machine_item_host.h"
#include "pages/map3d_dialog.h"
#include "pages/map_editor.h"

#include <QApplication>
#include <QMainWindow>
#include <memory>

namespace {
QString MachineNameOf(const CCorvDatMab& map) {
    const auto* host = dynamic_cast<const MachineItemHost*>(&map.Host());
    return host != nullptr ? host->Machine().GetName() : QString();
}

// The main window, the parent of the map windows.
QWidget* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) != nullptr) return widget;
    return nullptr;
}

class PagesMapWindows final : public MapWindowMaker {
public:
    PagesMapWindows() { SetMapWindowMaker(this); }
    ~PagesMapWindows() override {
        // Removes itself only while it is still the installed maker, so that a later one stays in
        // place.
        if (GetMapWindowMaker() == this) SetMapWindowMaker(nullptr);
    }
    PagesMapWindows(const PagesMapWindows&) = delete;
    PagesMapWindows& operator=(const PagesMapWindows&) = delete;

    bool RunEditor(CCorvDatMab& map, int lineScaleId, int columnScaleId) override {
        CCorvEditMapDialog editor(MachineNameOf(map), map, lineScaleId, columnScaleId, MainWindow());
        if (!editor.Open()) return false;
        const int result = editor.exec();
        // A map destroyed meanwhile ended the editor: nothing of it is touched here.
        return result == QDialog::Accepted && !editor.ItemGone();
    }

    Map3DLink* Open3DView(CCorvDatMab& map, int xAxisId, int yAxisId) override {
        auto* view = new CCorvMap3DDialog(MachineNameOf(map), map, xAxisId, yAxisId, MainWindow());
        map.Link3DView(view);
        if (!view->Open()) {
            // The link is cut before Close, so that the map keeps no pointer to a window that
            // deletes itself.
            map.Unlink3DView(view);
            view->Close();
            return nullptr;
        }
        view->show();
        return view;
    }
};

// Its construction at load time installs the maker; no other code here refers to the object.
const PagesMapWindows g_windows;
}  // namespace

namespace MapCommands {
int EditMap(CCorvMac& machine, uint32_t dataId) {
    auto* map = dynamic_cast<CCorvDatMab*>(machine.FindDat(dataId));
    if (map == nullptr) return 0;
    if (map->EditModal(map->XAxisId(), map->YAxisId()) == 0) return 0;
    // Looked up again: the TuneWare may have closed while the editor ran.
    CCorvDatDat* again = machine.FindDat(dataId);
    if (again == nullptr) return 0;
    const ItemAttributes& attributes = again->Attributes();
    // Without both attributes the item is not marked for writing, yet the result is still 1,
    // because the edit itself was validated.
    if (attributes.eme != 0 && attributes.rce != 0) {
        again->SetReadMode(RequestMode::Write);
        machine.WakeItem(dataId);
    }
    return 1;
}

void ShowMap3DView(CCorvMac& machine, uint32_t dataId) {
    if (auto* map = dynamic_cast<CCorvDatMab*>(machine.FindDat(dataId))) map->Show3DView();
}
}  // namespace MapCommands
