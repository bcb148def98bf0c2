// Not a test: shows the teeth-test dialog to a person, waiting and then with its scope fed by a
// simulated crank, and saves both views and the scope editor as pictures (under Xvfb).
#include "machine_fixture.h"
#include "scopes/teeth_board.h"
#include "scopes/teeth_dialog.h"
#include "scopes/teeth_scope.h"
#include "scopes/teeth_scope_editor.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

namespace {

void Ignore(uint32_t, const char*) {}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    machinetest::FakeMachineHost host;
    CCorvMac machine{33, 8, host};
    CTdntBoard board{machine, nullptr};
    board.SetCallback(&Ignore);
    CSisCalTdnDialog dialog(nullptr, board, QStringLiteral("Engine teeth tests execution DEMO ECU"), 0,
                            board.Status());
    dialog.Start();
    dialog.show();
    app.processEvents();
    dialog.grab().save(folder + QStringLiteral("/teeth_waiting.png"));
    dialog.OnReconfigured();
    dialog.OnDataOnline();
    // The flywheel toggles every 3 ms, a phase sensor every 30 ms in turn; 20 counts a ms.
    for (uint32_t ms = 0; ms < 6000; ms += 3) {  // 2000 statuses: four screens
        uint16_t levels = static_cast<uint16_t>((ms / 3) & 1);
        levels |= static_cast<uint16_t>(1u << (1 + (ms / 30) % 4));
        const uint32_t counter = ms * 20;
        const std::vector<uint16_t> image{8, static_cast<uint16_t>(counter),
                                          static_cast<uint16_t>(counter >> 16),
                                          static_cast<uint16_t>(0x1F | levels << 8 | (ms == 0 ? 0x4000 : 0))};
        dialog.Refresh(TeethTestStatus::FromImage(image));
    }
    app.processEvents();
    dialog.grab().save(folder + QStringLiteral("/teeth_scope.png"));
    dialog.Scope()->ShowHistory(true);
    app.processEvents();
    dialog.grab().save(folder + QStringLiteral("/teeth_history.png"));
    CSctmodDialog editor(dialog.Scope()->Definition(), nullptr);
    editor.show();
    app.processEvents();
    editor.grab().save(folder + QStringLiteral("/teeth_editor.png"));
    QTimer::singleShot(0, [folder] {
        if (QWidget* choice = QApplication::activeModalWidget()) {
            choice->grab().save(folder + QStringLiteral("/teeth_colours.png"));
            choice->close();
        }
    });
    int colour = 12;
    static_cast<void>(SelectCurveColour(colour, &editor));
    return 0;
}
