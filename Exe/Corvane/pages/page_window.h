#pragma once
/// CCorvDialog: the page window of one tab, a scrolling column of list controls. The lists are
/// children of its canvas, which moves up and down under a vertical scroll bar of the window's
/// own; the window remembers which list shows which control of its page, and under which id.
///
/// Owned by its tab view (Qt parent); its lists die with it. UI thread only.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class CDatListCtrl;
class QScrollBar;

class CCorvDialog final : public QWidget {
    Q_OBJECT
public:
    explicit CCorvDialog(QWidget* parent);

    /// The widget the list controls are children of.
    [[nodiscard]] QWidget* Canvas() const { return m_canvas; }

    /// The content height and line step; the scroll bar shows while the content is taller than
    /// the window. redraw marks the whole window.
    void SetScrollRange(int contentHeight, int lineStep, bool redraw);
    [[nodiscard]] int ScrollPosition() const { return m_position; }
    [[nodiscard]] bool IsScrollBarShown() const;
    /// The width the lists take: the window without its scroll bar.
    [[nodiscard]] int ClientWidth() const;

    enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbTrack };
    void Scroll(ScrollRequest request, int trackedPosition = 0);

    // The lists by control index of the page.
    [[nodiscard]] CDatListCtrl* ListAt(int controlIndex) const;
    /// The list of a control and the item ids it was built from.
    void SetList(int controlIndex, CDatListCtrl* list, std::vector<uint32_t> items);
    [[nodiscard]] const std::vector<uint32_t>& BuiltItems(int controlIndex) const;
    /// Destroys the list of a control index; answers its control id (-1 for none).
    int DestroyList(int controlIndex);
    [[nodiscard]] int ListSlots() const { return static_cast<int>(m_lists.size()); }
    /// Where an item shows: every (control index, position) whose list was built with it.
    struct Place {
        int control;
        int position;
    };
    [[nodiscard]] const std::vector<Place>& PlacesOf(uint32_t itemId) const;

    /// Values changed while the page was behind another tab: its lists make their texts only
    /// when it comes back, so that a hidden page costs nothing while its values change.
    void MarkStale() { m_stale = true; }
    /// Whether values changed since the last call.
    bool TakeStale() { return std::exchange(m_stale, false); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnScrollAction(int action);
    void PlaceCanvas();

    QWidget* m_canvas = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    int m_lineStep = 0;
    int m_content = 0;
    int m_page = 0;
    int m_position = 0;
    struct Slot {
        QPointer<CDatListCtrl> list;
        std::vector<uint32_t> items;
    };
    void Unindex(int controlIndex);

    std::vector<Slot> m_lists;
    std::unordered_map<uint32_t, std::vector<Place>> m_places;
    bool m_stale = false;
};
