// Corvane: read, monitor and tune engine control units over the CAN bus.
#include "shell/corvane_app.h"
#include "shell/version.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before any window exists, for scripts and the installation check.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Corvane %u.%u.%u.%u\n", Version::kFileVersionMs >> 16, Version::kFileVersionMs & 0xFFFFu,
                    Version::kFileVersionLs >> 16, Version::kFileVersionLs & 0xFFFFu);
        return 0;
    }
    CCorvaneApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
