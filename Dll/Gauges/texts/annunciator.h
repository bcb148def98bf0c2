#pragma once
/// Annunciator panels (type 109): a grid of cells, one per channel, each a box holding the
/// channel's name, value, units and alarm text, whose fill follows the channel's alarm state.
/// The panel draws nothing itself: its members are ordinary objects of the graph (tagged as
/// members of a composite), and its update recolours them.

#include "core/dyn_object.h"

namespace dk {

constexpr int kMaxCells = 32;
constexpr int kAnnunciatorLines = 4;  ///< name, value, units, alarm text

class Annunciator : public DynObject {
public:
    Annunciator() : DynObject(DK_ANNUNCIATOR, 1) {}
    void Update(CkGraph& graph) override;
    void Forget(int id) override {
        for (auto* list : {boxes, names, values, units, alarms}) {
            for (int k = 0; k < kMaxCells; ++k) {
                if (list[k] == id) {
                    list[k] = 0;
                }
            }
        }
        if (title == id) {
            title = 0;
        }
    }

    int points = -1;
    int rows = 1, columns = 1;
    int valueChars = 6, decimals = 0;
    int style = 0;
    int shown[kAnnunciatorLines] = {1, 1, 1, 1};
    CkColour alarmA = 0, alarmB = 0;
    CkColour boxColour[kMaxCells] = {};
    int textColour[kMaxCells] = {};
    int title = 0;
    int boxes[kMaxCells] = {}, names[kMaxCells] = {}, values[kMaxCells] = {}, units[kMaxCells] = {},
        alarms[kMaxCells] = {};
    int firstUpdate = 1;
    std::uint8_t lastState[kMaxCells] = {};
};

}  // namespace dk
