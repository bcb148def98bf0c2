// Chart files: a graph of a page restores one, with the gauge library's objects registered as
// they are in the program, and is painted once afterwards.
#include "Interfaces/Chartkit.h"
#include "Interfaces/Dialkit.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
constexpr int kPage = 1;

struct ChartWorld {
    ChartWorld() {
        CkSetBoxHook([](const QString&, const QString&, CkBoxStyle) { return CkAnswer::Yes; });
        CkSetWaitHook([](int) {});
        CkInitContext(&context);
        InitRTDll(&context);
    }
    RTContext context;
};

ChartWorld& World() {
    static ChartWorld world;
    return world;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process and never destroyed: the font caches it owns stay reachable,
    // so the leak check at exit reports only what the inputs left behind.
    static QApplication* const app = new QApplication(*argc, *argv);
    (void)app;
    World();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CkPage* page = CkCreatePage(&World().context, kPage, nullptr, QStringLiteral("PAGE1"), kCkWhite);
    CkResizePage(page, QSize(200, 150));
    CkGraph* graph = CkCreateGraph(page, QRectF(0, 0, 1, 1));
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    buffer.open(QIODevice::ReadOnly);
    if (CkRestoreGraph(graph, &buffer)) (void)CkRenderGraph(graph);
    KillRTPage(kPage);
    return 0;
}
