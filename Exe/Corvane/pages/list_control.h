#pragma once
/// CDatListCtrl: the base of the five list controls of a data page, painted widgets that keep
/// their own texts and never read a data item: the tab view pushes everything in. The base holds
/// what the kinds share: the control's index on its page, its host (the view), the placement, the
/// row and column metrics, the enabled switch, the current row, the cell painting, the text
/// measurer, the headers and the control ids it took.
///
/// Painting is small: an operation that changes one text or the selection marks only the cells
/// concerned for the next paint; painting draws only the cells that meet the region asked for.
/// Only a change of shape (rows or cells added or removed) marks the whole control. The control
/// draws a one-pixel border; every coordinate of the kinds is inside it (the client area).
///
/// Owned by its page window (Qt parent); it gives its ids back when it goes. UI thread only.

#include <QString>
#include <QWidget>
#include <vector>

class CListHeaderCtrl;
class ListHost;
class QPainter;
struct CellFont;

/// A kind's measured size.
struct ListSize {
    int width = 0;
    int height = 0;
};

class CDatListCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 1;
    /// The row height is the value font's line height plus this.
    static constexpr int kRowExtra = 3;
    static constexpr int kColumnChars = 9;

    CDatListCtrl(int controlIndex, ListHost& host, QWidget* parent);
    ~CDatListCtrl() override;

    [[nodiscard]] int ControlIndex() const { return m_controlIndex; }
    [[nodiscard]] ListHost& Host() const { return m_host; }
    /// The dialog-control id the list was created under (-1 before).
    [[nodiscard]] int ControlId() const { return m_controlId; }
    [[nodiscard]] int CurrentRow() const { return m_current; }
    [[nodiscard]] bool IsListEnabled() const { return m_enabled; }
    [[nodiscard]] int ColumnWidth() const { return m_columnWidth; }
    [[nodiscard]] int RowHeight() const { return m_rowHeight; }
    [[nodiscard]] int FirstColumnWidth() const { return m_firstColumnWidth; }
    [[nodiscard]] const QRect& Placement() const { return m_placement; }

    /// Stores the placement (in the page's coordinates) and applies it.
    void SetPlacement(int x, int y, int width, int height, bool redraw);
    /// Moves the window and its children to the placement; redraw marks the whole control.
    virtual void ApplyPlacement(bool redraw) = 0;
    /// Makes a row current (-1: none); 1 done, 0 refused.
    virtual int SelectRow(int row) = 0;
    [[nodiscard]] virtual ListSize Measure() const = 0;
    [[nodiscard]] virtual int RowCount() const = 0;

    /// Where the current field stands, in the control's own coordinates (border included): the
    /// help of the field opens just below it, so that it covers neither the field nor the pointer
    /// that chose it. Without a current field, the start of the first row.
    [[nodiscard]] virtual QRect CurrentFieldRect() const;

    /// The pixel width of a text and four blanks, in the names font.
    [[nodiscard]] int MeasureText(const QString& text) const;

    /// The cells drawn since the control was made (paint accounting for tests and benchmarks).
    [[nodiscard]] long CellsPainted() const { return m_cellsPainted; }

protected:
    /// Sets the id, the current row and the enabled switch (the window exists already).
    void StartList(int controlId, int initialCurrent, bool enabled);
    /// Makes a header with an id of the pool; null (and no id kept) when the pool is empty.
    CListHeaderCtrl* CreateHeader(bool rowList, int& id);
    /// Takes an id of the pool for a child (a scroll bar); -1 when none is left.
    int TakeId();

    /// Draws one cell: grid lines on its left and top edges, the brush inside, the text on one
    /// line clipped at the cell's right edge. brush may be null (nothing filled).
    void DrawCell(QPainter& painter, int xOffset, int topOffset, const QColor* brush,
                  const QColor& textColour, const QRect& cell, const QString& text, const CellFont& font);
    /// A fixed-pitch text from its raw glyphs; false (nothing drawn) when a glyph is missing.
    static bool DrawFixedPitch(QPainter& painter, QPoint baseline, const QString& text, const CellFont& font);
    /// Marks a client rectangle for the next paint.
    void UpdateClient(const QRect& client);
    /// Paints the cells that meet a client rectangle (the painter is in client coordinates).
    virtual void PaintClient(QPainter& painter, const QRect& clip) = 0;
    /// The client area: the widget inside the border.
    [[nodiscard]] QRect ClientRect() const;
    /// A widget point in client coordinates.
    [[nodiscard]] static QPoint ToClient(QPoint widgetPoint) {
        return widgetPoint - QPoint(kBorder, kBorder);
    }
    /// Places a child at a client rectangle.
    static void PlaceChild(QWidget* child, const QRect& client);

    /// A right click at a client point: the kind hands its cell, the screen point and the keys
    /// held to the view's right-click operation.
    virtual void RightClickAt(QPoint client, QPoint screen, Qt::KeyboardModifiers held) = 0;

    void paintEvent(QPaintEvent* event) override;
    /// The right click comes as the platform's request for a menu, which X11 sends at the press:
    /// the menu opens while the button still holds the pointer, so a window manager that gives
    /// the focus to the window under the pointer cannot take it away and close the menu. A
    /// request from the menu key is passed on: the menu would open at the pointer, which may be
    /// anywhere.
    void contextMenuEvent(QContextMenuEvent* event) final;

    int m_current = -1;
    int m_columnWidth = 0;
    int m_rowHeight = 0;
    int m_firstColumnWidth = 0;
    QRect m_placement;
    bool m_enabled = true;
    std::vector<QString> m_texts;
    QColor m_gridLine;

private:
    int m_controlIndex;
    ListHost& m_host;
    int m_controlId = -1;
    std::vector<int> m_childIds;
    long m_cellsPainted = 0;
};
