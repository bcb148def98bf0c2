#pragma once
/// CCorvEditMapDialog: the modal map editor ("Edition cartographique") of one map item. It works
/// on a copy of the map's image (MapEditorModel) shown as a grid: the column scale in the first
/// row, the line scale in the first column. The cursor moves with the arrow keys and clicks; the
/// keypad keys step the words under it; lines and columns are inserted, deleted and
/// interpolated. Validate hands the image to the map, which may refuse it (18015, the editor stays
/// open); Cancel drops every change. While it is open the map is linked to it (MapEditorLink); a
/// map destroyed meanwhile ends it with Cancel, and it never touches that map again.
/// UI thread only.

#include "dataitems/map_windows.h"
#include "pages/map_editor_model.h"

#include <QDialog>
#include <optional>

class CCorvDatMab;
class MapEditorGrid;
class QLabel;
class QPushButton;
class QScrollArea;

class CCorvEditMapDialog final : public QDialog, public MapEditorLink {
    Q_OBJECT
public:
    /// The accelerator commands of the editor.
    enum Command {
        StepAdd1 = 32770,
        StepSub1 = 32771,
        StepAdd2 = 32772,
        StepSub2 = 32773,
        StepAdd3 = 32774,
        StepSub3 = 32775,
        CursorUp = 32776,
        CursorDown = 32777,
        CursorLeft = 32778,
        CursorRight = 32779,
        ShrinkUp = 32780,
        ExtendDown = 32781,
        ShrinkLeft = 32782,
        ExtendRight = 32783,
        MultiplyDown1 = 32787,
        MultiplyDown3 = 32788,
        MultiplyDown2 = 32789,
        MultiplyUp1 = 32790,
        MultiplyUp3 = 32791,
        MultiplyUp2 = 32792,
    };

    /// A scale id is kept only when it names a variable of the map's machine.
    CCorvEditMapDialog(QString machineName, CCorvDatMab& map, int lineScaleId, int columnScaleId,
                       QWidget* parent);
    ~CCorvEditMapDialog() override;

    /// Takes the map's image and links the map; false when the map holds no value (the editor
    /// then ends with Cancel at once).
    bool Open();
    /// The map is gone: the editor ended for it.
    [[nodiscard]] bool ItemGone() const { return m_map == nullptr; }

    // MapEditorLink
    [[nodiscard]] WordImage::Words WorkingImage() const override;
    [[nodiscard]] int LineScaleId() const override { return m_lineScaleId; }
    [[nodiscard]] int ColumnScaleId() const override { return m_columnScaleId; }
    void EndForItemGone() override;

    // What the buttons and keys do.
    void Validate();
    void Cancel();
    void Insert(bool after);
    void Suppress();
    void Interpolate(bool lines);
    void CancelLastInterpolation();
    void ChooseInterpolationType();
    /// An accelerator command; false for an id of none.
    bool RunCommand(int command);
    /// The command of a key, 0 for none (keypad keys only with the keypad modifier).
    [[nodiscard]] static int CommandOfKey(int key, Qt::KeyboardModifiers modifiers);
    /// A click on a grid cell (column -1 line scale, line -1 column scale).
    void ClickCell(int column, int line);

    [[nodiscard]] const MapEditorModel& Model() const { return *m_model; }
    [[nodiscard]] MapEditorModel& Model() { return *m_model; }
    /// The text the grid shows at a position.
    [[nodiscard]] QString CellText(int column, int line) const;
    [[nodiscard]] QString LineInterpolationText() const;
    [[nodiscard]] QString ColumnInterpolationText() const;
    [[nodiscard]] QPushButton& Button(int id) const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void FitToGrid();
    void ShowOutcome(MapEditorModel::Outcome outcome);
    [[nodiscard]] QString CornerText() const;
    [[nodiscard]] int CellFormat() const;
    [[nodiscard]] int ScaleFormat(bool lineScale) const;
    [[nodiscard]] QString VariableTitle(int id) const;
    QPushButton* AddButton(int id, int text, int help);

    QString m_machineName;
    CCorvDatMab* m_map;
    int m_lineScaleId;
    int m_columnScaleId;
    std::optional<MapEditorModel> m_model;
    MapEditorGrid* m_grid = nullptr;
    QScrollArea* m_gridArea = nullptr;
    QSize m_fittedGrid;
    QLabel* m_lineMode = nullptr;
    QLabel* m_columnMode = nullptr;
    std::vector<std::pair<int, QPushButton*>> m_buttons;
};
