/*
 * Keeps one plain pointer to the installed maker, null until set.
 */
#include "dataitems/map_windows.h"

namespace {
MapWindowMaker* g_maker = nullptr;
}  // namespace

MapWindowMaker* GetMapWindowMaker() {
    return g_maker;
}

void SetMapWindowMaker(MapWindowMaker* maker) {
    g_maker = maker;
}
