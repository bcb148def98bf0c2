#pragma once
/// The maps: two-dimensional tables of a machine (fuel, ignition, richness...), a line scale, a
/// column scale and one cell per line and column, all raw 16-bit words of one MapImage
/// (map_image.h). Register keywords MAP, MAL and MAI, item kind 2.
/// - CCorvDatMab: what every map shares (this file, map_selection.cpp, map_files.cpp);
/// - CCorvDatMap (MAP): a plain table;
/// - CCorvDatMal (MAL, richness_map.h) and CCorvDatMai (MAI, injection_map.h).
///
/// The image travels with the multi-value transfer, is stored in .Map and .csv files, edited in
/// the pages, the map editor and by action libraries, and drawn in the 3D view. Every image from
/// outside passes MapImage::Check; one that fails changes nothing. The line scale is the X axis
/// and the column scale the Y axis; either may be bound to a variable of the machine, whose live
/// value places the operating-point cursor. The selection is what the edits work on.
///
/// User-interface thread only; owned by the machine. An open editor or 3D view is linked to the
/// item and ends with it.

#include "dataitems/axis_user.h"
#include "dataitems/map_image.h"
#include "dataitems/map_script.h"
#include "dataitems/multi_value_item.h"

#include <QString>

class MapEditorLink;
class Map3DLink;

/// String-table ids of the maps.
namespace MapText {
inline constexpr int StandardInterpolation = 17600;
inline constexpr int TruncatedInput = 17601;
inline constexpr int IncreasedInput = 17602;
inline constexpr int ProlongedInterpolation = 17603;
inline constexpr int HysteresisInput = 17604;
inline constexpr int IncorrectMap = 18015;
inline constexpr int InjectionTime = 19040;
inline constexpr int InjectionAngle = 19041;
inline constexpr int Richness = 19044;
inline constexpr int Lambda = 19045;
inline constexpr int RichnessLines = 19048;
inline constexpr int RichnessBoth = 19049;
inline constexpr int RichnessColumns = 19050;
inline constexpr int LambdaLines = 19051;
inline constexpr int LambdaBoth = 19052;
inline constexpr int LambdaColumns = 19053;
}  // namespace MapText

class CCorvDatMab : public CCorvDatMul, public MapAxisUser, public MapScript {
public:
    using Words = MapImage::Words;

    /// A word's index, value type and raw limits; index -1 outside the map.
    struct WordLimits {
        int index = -1;
        int type = 0;
        int32_t minimum = 0;
        int32_t maximum = 0xFFFF;
    };

    CCorvDatMab(ItemHost& host, uint32_t dataId, std::string name);
    /// Ends an open editor with Cancel and closes an open 3D view first.
    ~CCorvDatMab() override;

    // ---- Register attributes ----
    /// ECV and ECH: the value types of scales without a variable; 22 and more give 0.
    void SetLineScaleType(int type);
    void SetColumnScaleType(int type);
    /// The axis variables named by the register: kept only when the id names a variable of
    /// the machine, which then lists the map as one of its axis users.
    void BindXAxis(uint32_t variableId);
    void BindYAxis(uint32_t variableId);

    // ---- Facts ----
    [[nodiscard]] int LineScaleType() const { return m_lineScaleType; }
    [[nodiscard]] int ColumnScaleType() const { return m_columnScaleType; }
    [[nodiscard]] int XAxisId() const { return m_xAxisId; }
    [[nodiscard]] int YAxisId() const { return m_yAxisId; }
    [[nodiscard]] int Lines() const { return m_layout.rows; }
    [[nodiscard]] int ColumnCount() const { return m_layout.columns; }
    /// The operating-point cursor {first column, first line, last column, last line}.
    [[nodiscard]] CellRange GetCursorRange() const { return m_cursor; }
    [[nodiscard]] bool GetCursorTracking() const { return m_tracking; }
    [[nodiscard]] int32_t LastXInput() const { return m_lastX; }
    /// The interpolation texts of the two axes (the map's titles in the page headers).
    [[nodiscard]] QString GetTitleA() const;
    [[nodiscard]] QString GetTitleB() const;
    [[nodiscard]] int GetLineScaleId() const { return m_xAxisId; }
    [[nodiscard]] int GetColumnScaleId() const { return m_yAxisId; }
    /// The axis variable of a scale, null when there is none (or it is no variable).
    [[nodiscard]] const CCorvDatNum* XAxisVariable() const;
    [[nodiscard]] const CCorvDatNum* YAxisVariable() const;

    // ---- Virtual operations of the item ----
    [[nodiscard]] int GetKind() const override { return ItemKind::Map; }
    void OnValueChanged(int flag) override;
    void ComputeLayout() override;
    /// Takes an image with the size lock; -1 refused, else whether it changed.
    RecordResult SetValueRecord(ValueRecord& record) override;
    QString FormatCell(int column, int line) override;
    /// The word was changed since the image was last taken.
    [[nodiscard]] bool IsCellEditable(int column, int line) const override;
    [[nodiscard]] int32_t GetCellValue(int column, int line) const override;
    CellRange SelectRange(int firstColumn, int firstLine, int lastColumn, int lastLine) override;
    CellRange MoveRangeUp() override;
    CellRange MoveRangeDown() override;
    CellRange MoveRangeLeft() override;
    CellRange MoveRangeRight() override;
    CellRange ExtendRangeDown() override;
    CellRange ExtendRangeRight() override;
    CellRange ShrinkRangeUp() override;
    CellRange ShrinkRangeLeft() override;
    bool StepValueAdd(int level) override;
    bool StepValueMultiply(int level) override;
    bool ApplyFactor(double factor) override;
    bool ApplyOffset(double offset) override;
    void SetShown(bool shown) override;
    bool SetTitleText(const QString& text, int language, int part) override;
    void ClearChanges() override;
    int32_t ScriptSetValue(ValueBuffer& buffer) override;
    int32_t ScriptFormatRawValue(ValueBuffer& buffer) override;
    int RestoreReferenceValue() override;
    /// 3 taken, 0 malformed, -1 no record.
    int LoadReferenceValue() override;
    void RefreshDisplay() override;
    /// Back to the last image taken.
    void RevertToOriginalImage() override;

    // ---- Words ----
    /// The word at a position as shown (an injection map may show angles); -1 outside. Reading
    /// a map that is not valid yet sets the status 0x8602.
    virtual int32_t GetWord(int column, int line);
    /// The display format of a position, -1 outside or while the image is empty.
    [[nodiscard]] virtual int GetWordFormat(int column, int line) const;
    [[nodiscard]] WordLimits GetWordLimits(int column, int line) const;
    /// The limits and type of a scale's words (index left -1): its variable's, or the scale's
    /// own type with 0 to 0xFFFF.
    [[nodiscard]] WordLimits ScaleLimits(bool lineScale) const;
    /// The display format of a scale: its variable's, else the scale's own value type.
    [[nodiscard]] int ScaleFormat(bool lineScale) const;
    /// Stores a raw word and marks it; false beyond 0xFFFF, outside the image or unchanged.
    bool SetWord(int index, int64_t raw);
    /// The current image becomes the last image; the marks clear.
    void AcceptCurrentImage();
    /// The editor's image, with the size lock; -1 refused, 1 changed, 0 the same. The editor is
    /// detached first.
    int AcceptEditorImage(const Words& image);
    /// 0 no reference image, 1 a scale of it that must grow does not, 3 good.
    [[nodiscard]] int CheckScales() const;
    [[nodiscard]] virtual bool IsInjectionMap() const { return false; }
    [[nodiscard]] virtual bool IsRichnessMap() const { return false; }
    virtual void OnInjectionDisplayChanged(int /*setting*/) {}
    virtual void OnRichnessDisplayChanged(int /*setting*/) {}
    /// The text id (17600 to 17604) of an axis's interpolation mode in a flag word.
    [[nodiscard]] static int InterpolationTextId(uint16_t flags, bool lineAxis);
    /// Texts 17600 to 17604 of the mode of each axis.
    [[nodiscard]] QString GetXInterpolationText() const;
    [[nodiscard]] QString GetYInterpolationText() const;

    // ---- Selection and cursor (map_selection.cpp) ----
    /// Limits a selection to the image's counts and takes it; see the rules there.
    CellRange SetSelection(int firstColumn, int firstLine, int lastColumn, int lastLine);
    void NotifySelection();
    void NotifyCursor();
    /// With EDI set: the selection follows the cursor from now on (it moves there at once).
    bool SetCursorTracking(bool on);
    /// A new value of the X-axis (Y-axis) variable; force places it even when unchanged.
    bool SetLineInput(int32_t x, bool force);
    bool SetColumnInput(int32_t y, bool force);
    void RefreshCursor();
    void UpdateSelectionFromCursor();
    /// Binds an axis to another variable (-1 none) and tells the views.
    void SetXAxisId(int id);
    void SetYAxisId(int id);
    /// One edit at one position (column, line); true when the word changed.
    bool StepAddAt(int level, int column, int line);
    bool StepMultiplyAt(int level, int column, int line);
    bool OffsetAt(double offset, int column, int line);
    bool FactorAt(double factor, int column, int line);

    // ---- Windows ----
    /// Runs the map editor modally; 1 when it ended with Validate. The item may be gone when
    /// it returns.
    int EditModal(int lineScaleId, int columnScaleId);
    void Show3DView();
    /// An open 3D view takes the image again; one that cannot draw it closes.
    void Refresh3DView();
    [[nodiscard]] MapEditorLink* Editor() const { return m_editor; }
    [[nodiscard]] Map3DLink* View3D() const { return m_view3d; }
    /// The editor links itself while it is open; DetachEditor cuts the link and tells the
    /// supervisors.
    void LinkEditor(MapEditorLink* editor) { m_editor = editor; }
    void DetachEditor();
    void Link3DView(Map3DLink* view) { m_view3d = view; }
    /// The 3D window goes: the link is cut when it is that window's.
    void Unlink3DView(const Map3DLink* view);

    // ---- Files (map_files.cpp): each asks for the file and shows its own messages ----
    int SaveMapFile();
    int LoadMapFile();
    int ExportCsv();
    int ImportCsv();

    // ---- Map requests of the action libraries (MapScript) ----
    int32_t ScriptEditModal(ValueBuffer& buffer) override;
    int32_t ScriptGetXAxisId(ValueBuffer& buffer) override;
    int32_t ScriptSetXAxisId(ValueBuffer& buffer) override;
    int32_t ScriptGetYAxisId(ValueBuffer& buffer) override;
    int32_t ScriptSetYAxisId(ValueBuffer& buffer) override;
    int32_t ScriptIsEditorOpen(ValueBuffer& buffer) override;
    int32_t ScriptGetEditorImage(ValueBuffer& buffer) override;
    int32_t ScriptGetEditorLineScaleId(ValueBuffer& buffer) override;
    int32_t ScriptGetEditorColumnScaleId(ValueBuffer& buffer) override;

    // ---- MapAxisUser ----
    [[nodiscard]] MapAxisUser* AsAxisUser() override { return this; }
    bool OnXAxisChanged(int32_t value, bool flag) override;
    bool OnYAxisChanged(int32_t value, bool flag) override;
    void RebuildAxisTexts() override;
    void RedrawForAxis() override;

protected:
    // The word edits of the class; each ends with SetWord. min and max are the word's limits.
    virtual bool StepAddWord(int index, int type, int32_t minimum, int32_t maximum, int level);
    virtual bool StepMultiplyWord(int index, int type, int32_t minimum, int32_t maximum, int level);
    virtual bool FactorWord(int index, int type, int32_t minimum, int32_t maximum, double factor);
    virtual bool OffsetWord(int index, int type, int32_t minimum, int32_t maximum, double offset);
    /// What the class derives from a new image (the injection angles).
    virtual void RecomputeDerived() {}
    /// The corner text of the class; empty when the corner is formatted like any position.
    [[nodiscard]] virtual QString CornerText() const;

    /// The end of a read: the transfer image, checked with the size lock.
    bool OnTransferComplete() override;
    int RangeQuerySource() const override;

    /// The check of an image of byteLength bytes for this item; sizeLock asks to keep the current
    /// counts.
    [[nodiscard]] MapImage::Verdict CheckMapImage(Words& image, uint64_t byteLength, bool sizeLock) const;
    /// The check of a whole image built or received here: its length word, rounded down to even,
    /// must be the vector's byte size, and the counts stay those of the current image.
    [[nodiscard]] MapImage::Verdict CheckMapImageVector(Words& image) const;
    /// Takes a checked image from a record, script, file or editor: the image counts as set
    /// locally; tell runs the status and notifications. True when it changed.
    bool TakeLocalImage(Words image, bool tell);
    /// The pages that show the item hear one of the map events.
    void TellPages(ItemEvent event);
    /// The line-scale speed of a line (0 counts as 1 where a duration needs it).
    [[nodiscard]] uint16_t ImageWord(int index) const;
    /// The X-axis (Y-axis) variable shows its value reciprocal while lambda display is on.
    [[nodiscard]] bool ReciprocalAxis(bool lineScale) const;
    /// The angle in hundredths of a degree of a raw PHASE word, and back (0 below 0, 0xFFFF
    /// from 72000 on).
    [[nodiscard]] static int64_t PhaseAngle(int64_t raw);
    [[nodiscard]] static int64_t PhaseRaw(int64_t angle);

    int m_wordCount = 0;
    int m_lineScaleType = 0;
    int m_columnScaleType = 0;
    int m_xAxisId = -1;
    int m_yAxisId = -1;
    int32_t m_lastY = -1;
    int32_t m_lastX = -1;
    /// The axis variables' texts the pages were last told of, beside the scales.
    QString m_shownX;
    QString m_shownY;
    /// The pages were told of a new input and none has read the map since (FormatCell): a page on
    /// the screen reads its scales as it is told.
    bool m_pagesOweRead = false;
    CellRange m_cursor;
    bool m_tracking = false;

private:
    /// The cell rule of the plain edits over the selection.
    enum class Edit { StepAdd, StepMultiply, Factor, Offset };
    bool EditSelection(Edit edit, int level, double value);
    /// Locates an input on a scale: index, distance to it, interval width.
    struct Located {
        int index = 0;
        int64_t distance = 0;
        int64_t width = 0;
    };
    [[nodiscard]] Located Locate(int32_t input, bool lineScale) const;
    bool SetInput(int32_t input, bool force, bool lineScale);
    /// The text of an axis variable's value; empty without a variable.
    [[nodiscard]] QString AxisValueText(bool lineScale) const;
    /// The file a save chooser suggests for extension "Map" or "csv".
    [[nodiscard]] QString SuggestedFile(const char* extension) const;
    /// Asks where to save the map as a file of the extension ("Map" or "csv"). The item looked
    /// up again after the chooser, with the chosen path given its suffix; null when the map is not
    /// valid (told to the user), the user cancelled, or the item went away meanwhile.
    CCorvDatMab* ChooseSaveFile(const char* extension, QString& path);
    void RefreshAxisCursor(bool lineScale);
    void SetAxisId(int id, bool lineScale);
    /// Moves the selection (one of the table's moves) and tells the 3D view.
    template <typename Move>
    CellRange MoveSelection(bool needsLinesAndColumns, Move move);
    int32_t ScriptGetAxisId(ValueBuffer& buffer, bool lineScale);
    int32_t ScriptSetAxisId(ValueBuffer& buffer, bool lineScale);
    void MarkSelectionIn3D();
    [[nodiscard]] bool LinesAndColumns() const { return m_layout.rows > 0 && m_layout.columns > 0; }

    MapEditorLink* m_editor = nullptr;
    Map3DLink* m_view3d = nullptr;
};

/// MAP: a plain table.
class CCorvDatMap : public CCorvDatMab {
public:
    using CCorvDatMab::CCorvDatMab;
};
