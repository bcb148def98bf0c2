#pragma once
// One random step of the machine's walk over an item, between the frames a robustness test
// throws at it: a read mode, the next request, time passing, a mirror opening, a reply, and
// (when asked) a change of the machine's state and of the port's kind.

#include "dataitems/byte_array_item.h"
#include "dataitems/item_state.h"
#include "fake_item_host.h"

#include <random>

/// Whether the walk also changes the machine's state code and the port's kind.
enum class WalkOf { ItemOnly, ItemAndMachine };

inline void WalkStep(std::mt19937& rng, FakeItemHost& host, CCorvDatDat& item, WalkOf walk) {
    switch (rng() % (walk == WalkOf::ItemAndMachine ? 7 : 6)) {
        case 0:
            item.SetReadMode(static_cast<int>(rng() % 6) - 1);
            break;
        case 1:
            item.NextRequest();
            break;
        case 2:
            host.clock += rng() % 2500;
            item.CheckTimeout();
            break;
        case 3:
            item.OnMirrorOpeningAccepted();
            break;
        case 4:
            item.OnReply(static_cast<uint16_t>(rng()), static_cast<int>(rng() % 5) - 1);
            break;
        case 5:
            if (walk == WalkOf::ItemAndMachine) {
                host.stateCode = rng() % 2 == 0 ? CCorvDatDpe::kProgrammingState : 0x8000;
                host.portType = rng() % 2 == 0 ? PortKind::UsbCan : 1;
            }
            break;
        default:
            break;
    }
}
