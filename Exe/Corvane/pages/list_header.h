#pragma once
/// CListHeaderCtrl: the painted header band of a list control. Its items are drawn flat on the
/// button face with a light top-left edge and a blue-grey bottom-right edge; an item whose data
/// value is 1 shows a state text in red. A left-aligned text longer than the header leaves it
/// ends in an ellipsis. The whole header shows one tool tip (none while its text is empty), but
/// over a text cut short its whole text. A right click goes to the view's right-click operation;
/// the items that the list marks resizable can be dragged wider or narrower at their right edge,
/// and the list hears the width when the drag ends. Each item keeps its text laid out until the
/// text or the font changes.
/// A value (digits, sign, point) is placed from the font's own glyphs and advances, without
/// shaping, so a scale value that changes at every tick costs little more than its glyphs.
///
/// Owned by its list control (Qt parent). UI thread only.

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QSizeF>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class CDatListCtrl;
class QPainter;

class CListHeaderCtrl final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStateItemData = 1;
    static constexpr QRgb kStateTextColour = qRgb(0xFF, 0x00, 0x00);
    static constexpr QRgb kTextColour = qRgb(0x40, 0x40, 0x4A);
    static constexpr QRgb kEdgeColour = qRgb(0xD8, 0xD8, 0xFC);

    struct Item {
        QString text;
        int width = 0;
        bool rightAligned = false;
        int data = 0;
        bool resizable = false;
    };

    /// rowList: the header of a variable list (its right click gives position -1, else 0).
    CListHeaderCtrl(CDatListCtrl& list, bool rowList);

    [[nodiscard]] int ItemCount() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] const Item& ItemAt(int index) const { return m_items.at(static_cast<size_t>(index)); }
    /// Appends an item; answers its index.
    int InsertItem(Item item);
    /// Items outside the header are ignored.
    void SetItemText(int index, const QString& text, int data = 0);
    void SetItemWidth(int index, int width);
    void SetItemRightAligned(int index, bool right);
    /// The left edge of an item, in header pixels.
    [[nodiscard]] int ItemLeft(int index) const;

    /// The item under x, header pixels, or -1.
    [[nodiscard]] int ItemUnder(int x) const;
    /// Whether the item's text, longer than the header leaves it, was last drawn cut short with
    /// an ellipsis; its tip then shows the whole text.
    [[nodiscard]] bool IsElided(int index) const;

    /// The tip of the whole header; an empty text shows none. Over an item drawn cut short it
    /// is that item's whole text instead, unless the two are the same.
    void SetTipText(const QString& text);
    [[nodiscard]] const QString& TipText() const { return m_tip; }

    /// Called when the drag of a resizable item ends, with the item and its new width.
    std::function<void(int item, int width)> onTrackEnd;

    /// The colour the item's text is drawn in.
    [[nodiscard]] static QColor TextColourOf(const Item& item);

    /// Items painted, texts laid out, and of those the ones shaped, since the header was made.
    [[nodiscard]] long ItemsPainted() const { return m_itemsPainted; }
    [[nodiscard]] long TextsLaidOut() const { return m_textsLaidOut; }
    [[nodiscard]] long TextsShaped() const { return m_textsShaped; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// The resizable item whose right edge lies under x, or -1.
    [[nodiscard]] int EdgeAt(int x) const;
    /// A text ready to draw: a value's glyphs placed from the raw font, any other text shaped.
    struct LaidOutText {
        QGlyphRun run;
        QStaticText shaped;
        QSizeF size;
        double ascent = 0;
        bool direct = false;
    };
    /// The item's text laid out in font, made again only after the text or the font changed.
    const LaidOutText& LaidOut(size_t index, const QFont& font);
    [[nodiscard]] std::optional<LaidOutText> PlaceGlyphs(const QString& text) const;
    /// Ends a drag of an item's edge at the width reached, which the list then takes.
    void EndTrack();
    static void DrawItemText(QPainter& painter, const QRect& area, const Item& item, const LaidOutText& text);

    CDatListCtrl& m_list;
    bool m_rowList;
    QString m_tip;
    std::vector<Item> m_items;
    /// Beside m_items, one to one; an empty optional is a text still to lay out.
    std::vector<std::optional<LaidOutText>> m_laidOut;
    /// Beside m_items, one to one: the item's text was last drawn cut short.
    std::vector<bool> m_elided;
    QFont m_laidOutFont;
    QRawFont m_rawFont;
    long m_itemsPainted = 0;
    long m_textsLaidOut = 0;
    long m_textsShaped = 0;
    int m_tracked = -1;
};
