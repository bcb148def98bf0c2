#pragma once
/// What the pages ask of a map item beyond the items' common operations: its operating-point
/// cursor, whether its selection follows that cursor, its two axis titles and the variables of its
/// two scales. An item answers through MapItemFacts when its class implements it; any other item
/// answers as "no map": a cursor of four zeros, no following, empty titles, no scale (-1).
/// UI thread only.

#include "dataitems/data_item.h"

#include <QString>

class MapItemFacts {
public:
    virtual ~MapItemFacts() = default;
    [[nodiscard]] virtual CellRange GetCursorRange() const = 0;
    [[nodiscard]] virtual bool GetCursorTracking() const = 0;
    /// Switches the following; switching it on also moves the selection to the cursor.
    virtual void SetCursorTracking(bool on) = 0;
    [[nodiscard]] virtual QString GetTitleA() const = 0;
    [[nodiscard]] virtual QString GetTitleB() const = 0;
    [[nodiscard]] virtual int GetLineScaleId() const = 0;
    [[nodiscard]] virtual int GetColumnScaleId() const = 0;
};

namespace MapFacts {
[[nodiscard]] CellRange CursorRange(const CCorvDatDat& item);
[[nodiscard]] bool CursorTracking(const CCorvDatDat& item);
/// Switches the following of a map whose EDI attribute is set; answers the item's kind.
int SetCursorTracking(CCorvDatDat& item, bool on);
[[nodiscard]] QString TitleA(const CCorvDatDat& item);
[[nodiscard]] QString TitleB(const CCorvDatDat& item);
[[nodiscard]] int LineScaleId(const CCorvDatDat& item);
[[nodiscard]] int ColumnScaleId(const CCorvDatDat& item);
}  // namespace MapFacts
