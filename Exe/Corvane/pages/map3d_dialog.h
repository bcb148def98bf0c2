#pragma once
/// CCorvMap3DDialog: the modeless "3D map drawing" window of one map item. It turns the map's
/// image into the scene of its CMap3DCtl: the column scale along x, the cells along y, the line
/// scale along z, with the axis labels, the floor grid, the drop lines and the marks of the
/// selection. The map item drives it (Map3DLink) after every change of its image, selection,
/// axes or title; the window cuts the item's link when it goes, and the item closes it when the
/// item goes or its image can no longer be drawn. Deletes itself once closed. UI thread only.

#include "dataitems/map_windows.h"
#include "pages/map_scene.h"

#include <QDialog>
#include <optional>

class CCorvDatMab;
class CMap3DCtl;

class CCorvMap3DDialog final : public QDialog, public Map3DLink {
    Q_OBJECT
public:
    /// The axis ids are kept only when they name variables of the item's machine.
    CCorvMap3DDialog(QString machineName, CCorvDatMab& item, int xAxisId, int yAxisId, QWidget* parent);
    ~CCorvMap3DDialog() override;

    /// Opening: title, table, scene, names; false when the image cannot be drawn.
    bool Open();

    // Map3DLink
    bool LoadTable() override;
    void BuildMesh() override;
    void SetLineAxisLabels() override;
    void SetColumnAxisLabels() override;
    void MarkSelection() override;
    void UpdateLineScaleName() override;
    void UpdateColumnScaleName() override;
    void UpdateTitle() override;
    void ShowAndFocus() override;
    void Close() override;

    [[nodiscard]] CMap3DCtl& Control() const { return *m_control; }
    [[nodiscard]] const std::optional<Map3DTable>& Table() const { return m_table; }
    [[nodiscard]] CCorvDatMab* Item() const { return m_item; }

    /// Escape closes the window as its frame's close button does: the item's link is cut and the
    /// window deleted, where a dialog's rejection would only hide it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] QString VariableTitle(int id) const;
    void Forget();

    QString m_machineName;
    CCorvDatMab* m_item;
    int m_lineScaleId;
    int m_columnScaleId;
    std::optional<Map3DTable> m_table;
    CMap3DCtl* m_control;
};
