#pragma once
/// The windows a map item opens for itself, as the item sees them: the modal map editor and the
/// modeless 3D view. The pages folder makes them (MapWindowMaker) and installs its maker once;
/// without a maker the commands do nothing and answer 0. The item keeps a link to each open
/// window and cuts it when either side goes: a window never outlives its item's link.
/// UI thread only.

#include "dataitems/word_image.h"

class CCorvDatMab;

/// The open editor, as its item reaches it.
class MapEditorLink {
public:
    /// The image being edited.
    [[nodiscard]] virtual WordImage::Words WorkingImage() const = 0;
    /// The variables the editor takes its scale limits and formats from (-1 for none).
    [[nodiscard]] virtual int LineScaleId() const = 0;
    [[nodiscard]] virtual int ColumnScaleId() const = 0;
    /// The item is being destroyed: the editor forgets it and ends with Cancel.
    virtual void EndForItemGone() = 0;

protected:
    ~MapEditorLink() = default;
};

/// The open 3D view, as its item drives it.
class Map3DLink {
public:
    /// Takes the item's image again; false when it cannot be drawn (the item then closes it).
    virtual bool LoadTable() = 0;
    virtual void BuildMesh() = 0;
    virtual void SetLineAxisLabels() = 0;
    virtual void SetColumnAxisLabels() = 0;
    /// Marks the item's selection on the surface.
    virtual void MarkSelection() = 0;
    /// The axis names follow the item's axis variables.
    virtual void UpdateLineScaleName() = 0;
    virtual void UpdateColumnScaleName() = 0;
    /// Machine name, "::", item title.
    virtual void UpdateTitle() = 0;
    virtual void ShowAndFocus() = 0;
    /// The window goes; it forgets the item at once and never calls it again.
    virtual void Close() = 0;

protected:
    ~Map3DLink() = default;
};

class MapWindowMaker {
public:
    virtual ~MapWindowMaker() = default;
    /// Runs the editor of the item modally with its scale variables; true when it ended with
    /// Validate. The item may be destroyed while it runs: the maker then answers false and never
    /// touches it again.
    virtual bool RunEditor(CCorvDatMab& item, int lineScaleId, int columnScaleId) = 0;
    /// Makes, links (CCorvDatMab::Link3DView) and shows the 3D view of the item; null when the
    /// item's image cannot be drawn.
    virtual Map3DLink* Open3DView(CCorvDatMab& item, int xAxisId, int yAxisId) = 0;
};

/// The maker in force (not owned); null before one is installed.
MapWindowMaker* GetMapWindowMaker();
/// Installs a maker; nullptr removes it.
void SetMapWindowMaker(MapWindowMaker* maker);
