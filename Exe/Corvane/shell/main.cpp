// Corvane: read, monitor and tune engine control units over the CAN bus.
#include "shell/corvane_app.h"

int main(int argc, char** argv) {
    CCorvaneApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
