// The writer of the killed-save scenario: saves FILE again and again, in turn with the old and
// the new content of the scenario, until it is killed. Each save is one whole-file write.
#include "support/whole_file.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "Tests/scenarios/save_contents.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: whole_file_writer FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const ByteBuffer contents[] = {SaveContent(SaveOld), SaveContent(SaveNew)};
    // Tell the scenario that the saves begin.
    std::fputc('!', stdout);
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        if (!WriteWholeFile(path, contents[round % 2], false)) return 1;
    }
}
