// A look at the map editor and the 3D view on a demo map, for people: it shows both windows
// until they are closed (or for the milliseconds given as its first argument); a second argument
// "wire" shows the surface as a wire frame.
#include "map_fixtures.h"
#include "pages/map3d_dialog.h"
#include "pages/map3d_view.h"
#include "pages/map_editor.h"

#include <QApplication>
#include <QTimer>
#include <string_view>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FakeItemHost host;
    auto speed = MakeVariable(host, 0x10010, "ENGINE_SPEED");
    auto load = MakeVariable(host, 0x10011, "ENGINE_LOAD");
    speed->SetTitleText(QStringLiteral("Engine speed"), 0, TextPart::Text);
    load->SetTitleText(QStringLiteral("Load"), 0, TextPart::Text);
    auto map = MakeMap(host, 0x10300, "IGNITION_MAP", {.msi = 1, .xAxis = 0x10010, .yAxis = 0x10011});
    map->SetTitleText(QStringLiteral("Ignition advance"), 0, TextPart::Text);
    map->SetHelpText(QStringLiteral("Advance by engine speed and load"), 0, TextPart::Text);
    Words lines, columns, cells;
    for (int l = 0; l < 8; ++l) lines.push_back(static_cast<uint16_t>(800 + 800 * l));
    for (int c = 0; c < 7; ++c) columns.push_back(static_cast<uint16_t>(10 + 15 * c));
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 7; ++c) cells.push_back(static_cast<uint16_t>(100 + 40 * l + 25 * c - 3 * l * c));
    GiveImage(*map, MapWords(lines, columns, cells));
    map->SelectRange(2, 3, 3, 4);

    CCorvEditMapDialog editor(QStringLiteral("ECU 33"), *map, 0x10010, 0x10011, nullptr);
    editor.Open();
    editor.ClickCell(2, 3);
    editor.RunCommand(CCorvEditMapDialog::ExtendDown);
    editor.move(10, 10);
    editor.show();
    auto* view = new CCorvMap3DDialog(QStringLiteral("ECU 33"), *map, 0x10010, 0x10011, nullptr);
    map->Link3DView(view);
    view->Open();
    view->move(790, 10);
    view->show();
    if (argc > 2 && std::string_view(argv[2]) == "wire") view->Control().Scene().ToggleFilled();
    if (argc > 1) QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    const int result = app.exec();
    map.reset();
    return result;
}
