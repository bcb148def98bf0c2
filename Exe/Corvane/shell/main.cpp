// Corvane: read, monitor and tune engine control units over the CAN bus.
#include "shell/corvane_app.h"
#include "shell/version.h"

#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace {
/// The windows change a few small rectangles ten times a second. Through shared memory, the X
/// backing store waits for the server to release its segment before each paint (a round trip per
/// window and frame); sending those few pixels over the connection costs less. A user's own
/// setting of the variable is kept.
void PreferPlainImageTransfer() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

/// The tick wakes the event loop 200 times a second. Qt's plain Unix dispatcher costs less per
/// wake-up than the GLib one (no source preparing and checking around each poll), and the program
/// needs nothing of GLib's loop: every dialog is Qt's own. It must be chosen before the
/// application object exists; a user's own setting of the variable is kept.
void PreferPlainEventDispatcher() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}
}  // namespace

int main(int argc, char** argv) {
    // Answered before any window exists, for scripts and the installation check.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Corvane %u.%u.%u.%u\n", Version::kFileVersionMs >> 16, Version::kFileVersionMs & 0xFFFFu,
                    Version::kFileVersionLs >> 16, Version::kFileVersionLs & 0xFFFFu);
        return 0;
    }
    PreferPlainImageTransfer();
    PreferPlainEventDispatcher();
    CCorvaneApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
