#pragma once
// Maps declared the way the register reader declares them, their images, and windows that
// record what a map asks of them.

#include "dataitems/injection_map.h"
#include "dataitems/map_item.h"
#include "dataitems/map_windows.h"
#include "dataitems/richness_map.h"
#include "kind_fixtures.h"

#include <functional>
#include <string>

struct MapSpec {
    int type = ValueType::Unsign;
    int32_t minimum = 0;
    int32_t maximum = 0xFFFF;
    int lineScaleType = ValueType::Unsign;
    int columnScaleType = ValueType::Unsign;
    int displayFormat = -2;  // -2: the type's own
    const char* tag = "TAG";
    int eme = 1, rce = 1, edi = 1, msi = 0;
    int level3 = 7;
    int xAxis = -1, yAxis = -1;
};

/// DAT, ECV, ECH, MIN, MAX, INI, the axes, the attributes, then the end of loading.
template <typename Kind = CCorvDatMap>
std::unique_ptr<Kind> MakeMap(FakeItemHost& host, uint32_t dataId, const char* name = "FUEL_MAP",
                              const MapSpec& spec = {}) {
    auto map = std::make_unique<Kind>(host, dataId, name);
    map->SetValueType(spec.type);
    map->SetLineScaleType(spec.lineScaleType);
    map->SetColumnScaleType(spec.columnScaleType);
    map->SetMinimum(spec.minimum);
    map->SetMaximum(spec.maximum);
    map->SetInitialText(QString::fromLatin1(spec.tag));
    host.Add(*map);
    if (spec.xAxis >= 0) map->BindXAxis(static_cast<uint32_t>(spec.xAxis));
    if (spec.yAxis >= 0) map->BindYAxis(static_cast<uint32_t>(spec.yAxis));
    DeclareCommon(*map, spec.displayFormat == -2 ? spec.type : spec.displayFormat, spec.level3);
    map->SetAttributeEME(spec.eme);
    map->SetAttributeRCE(spec.rce);
    map->SetAttributeEDI(spec.edi);
    map->SetAttributeMSI(spec.msi);
    if (!map->EndOfLoad(0)) return nullptr;
    return map;
}

/// A whole image: length, counts, flags, zeros, the scales and the cells.
Words MapWords(const Words& lineScale, const Words& columnScale, const Words& cells, uint16_t flags = 0);
/// An image of some lines and columns, scales 100, 200... and cells counting from first.
Words CountingMap(int lines, int columns, uint16_t first = 1);
/// Gives the map a first image as a record would.
void GiveImage(CCorvDatMab& map, const Words& image);

/// An editor and a 3D view that record what their item does to them.
struct RecordingWindows : MapWindowMaker {
    struct Editor : MapEditorLink {
        Words working;
        int lineId = -1, columnId = -1;
        int endedForItemGone = 0;
        Words WorkingImage() const override { return working; }
        int LineScaleId() const override { return lineId; }
        int ColumnScaleId() const override { return columnId; }
        void EndForItemGone() override { ++endedForItemGone; }
    };
    struct View : Map3DLink {
        CCorvDatMab* item = nullptr;
        std::vector<std::string> calls;
        bool refuse = false;
        bool LoadTable() override {
            calls.emplace_back("LoadTable");
            return !refuse;
        }
        void BuildMesh() override { calls.emplace_back("BuildMesh"); }
        void SetLineAxisLabels() override { calls.emplace_back("SetLineAxisLabels"); }
        void SetColumnAxisLabels() override { calls.emplace_back("SetColumnAxisLabels"); }
        void MarkSelection() override { calls.emplace_back("MarkSelection"); }
        void UpdateLineScaleName() override { calls.emplace_back("UpdateLineScaleName"); }
        void UpdateColumnScaleName() override { calls.emplace_back("UpdateColumnScaleName"); }
        void UpdateTitle() override { calls.emplace_back("UpdateTitle"); }
        void ShowAndFocus() override { calls.emplace_back("ShowAndFocus"); }
        void Close() override {
            calls.emplace_back("Close");
            item = nullptr;
        }
    };

    Editor editor;
    View view;
    /// Runs while the editor is open (as ticks would); answers the editor's result.
    std::function<bool(CCorvDatMab&)> whileEditing;

    bool RunEditor(CCorvDatMab& item, int lineScaleId, int columnScaleId) override;
    Map3DLink* Open3DView(CCorvDatMab& item, int xAxisId, int yAxisId) override;

    struct Scope {
        explicit Scope(RecordingWindows& w) { SetMapWindowMaker(&w); }
        ~Scope() { SetMapWindowMaker(nullptr); }
    };
};
