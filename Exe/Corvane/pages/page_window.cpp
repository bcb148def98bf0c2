// The page window: the scrolling column of a page's list controls.
#include "pages/page_window.h"

#include "pages/list_control.h"
#include "pages/scroll_actions.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {
constexpr int kWheelLines = 3;
// Qt gives wheel movement in eighths of a degree, and a usual wheel notch is 15 degrees: 15 * 8 =
// 120.
constexpr int kWheelNotch = 120;
}  // namespace

CCorvDialog::CCorvDialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CCorvDialog"));
    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("PageCanvas"));
    m_canvas->setAutoFillBackground(true);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    // Using the bar must not take the keyboard focus away from the lists.
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, &CCorvDialog::OnScrollAction);
    setAutoFillBackground(true);
}

bool CCorvDialog::IsScrollBarShown() const {
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // whole window is not on show, and ClientWidth would then be too wide.
    return !m_scrollBar->isHidden();
}

int CCorvDialog::ClientWidth() const {
    return width() - (IsScrollBarShown() ? m_scrollBar->sizeHint().width() : 0);
}

// With a content of 1000 in a window of 300, the page is 300 and the range 0 to 700; an old
// position of 900 is pulled back to 700.
void CCorvDialog::SetScrollRange(int contentHeight, int lineStep, bool redraw) {
    m_content = contentHeight;
    m_lineStep = lineStep;
    if (m_content > height()) {
        m_page = height();
        m_position = std::clamp(m_position, 0, m_content - m_page);
        m_scrollBar->setRange(0, m_content - m_page);
        m_scrollBar->setPageStep(m_page);
        m_scrollBar->setSingleStep(std::max(1, lineStep));
        m_scrollBar->setSliderPosition(m_position);
        m_scrollBar->setGeometry(width() - m_scrollBar->sizeHint().width(), 0,
                                 m_scrollBar->sizeHint().width(), height());
        m_scrollBar->show();
    } else {
        m_page = 0;
        m_position = 0;
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
    }
    // Must follow the showing or hiding of the bar, because ClientWidth depends on it.
    PlaceCanvas();
    if (redraw) update();
}

void CCorvDialog::PlaceCanvas() {
    // The canvas is never lower than the window, so its background also fills the space below a
    // short content.
    m_canvas->setGeometry(0, -m_position, ClientWidth(), std::max(m_content, height()));
}

// trackedPosition counts only for ThumbTrack. The target is held within the limits: at 690 of at
// most 700, a line step of 20 ends at 700.
void CCorvDialog::Scroll(ScrollRequest request, int trackedPosition) {
    int target = m_position;
    switch (request) {
        case ScrollRequest::LineUp:
            target -= m_lineStep;
            break;
        case ScrollRequest::LineDown:
            target += m_lineStep;
            break;
        case ScrollRequest::PageUp:
            target -= m_page;
            break;
        case ScrollRequest::PageDown:
            target += m_page;
            break;
        case ScrollRequest::ThumbTrack:
            target = trackedPosition;
            break;
    }
    target = std::clamp(target, 0, std::max(0, m_content - m_page));
    if (target == m_position) return;
    // Stored before the slider is moved, since moving it can raise actionTriggered and lead back
    // here; that inner call then finds its target already reached and returns.
    m_position = target;
    m_scrollBar->setSliderPosition(m_position);
    m_canvas->move(0, -m_position);
}

void CCorvDialog::OnScrollAction(int action) {
    constexpr ScrollRequests<ScrollRequest> kRequests{ScrollRequest::LineUp, ScrollRequest::LineDown,
                                                      ScrollRequest::PageUp, ScrollRequest::PageDown,
                                                      ScrollRequest::ThumbTrack};
    if (const std::optional<ScrollRequest> request = RequestOfScrollAction(action, kRequests)) {
        Scroll(*request, *request == ScrollRequest::ThumbTrack ? m_scrollBar->sliderPosition() : 0);
    }
    // Qt has already moved the slider position by its own steps when this signal comes, but not
    // yet taken it over as the value. Setting it back to m_position makes the window's own steps
    // and limits count, also for actions that give no request.
    m_scrollBar->setSliderPosition(m_position);
}

void CCorvDialog::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0 || !IsScrollBarShown()) {
        // Left to the parent widget when there is nothing to scroll or the turn is less than a
        // notch.
        event->ignore();
        return;
    }
    // Two notches make six line steps, each held within the limits by Scroll.
    for (int i = 0; i < std::abs(notches) * kWheelLines; ++i)
        Scroll(notches > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown);
    event->accept();
}

// Only the canvas is fitted here; the range and the bar's place are set in SetScrollRange.
void CCorvDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceCanvas();
}

// Null stands for an index out of range, an empty slot and a list that has since been destroyed.
CDatListCtrl* CCorvDialog::ListAt(int controlIndex) const {
    if (controlIndex < 0 || controlIndex >= ListSlots()) return nullptr;
    return m_lists[static_cast<size_t>(controlIndex)].list.data();
}

void CCorvDialog::SetList(int controlIndex, CDatListCtrl* list, std::vector<uint32_t> items) {
    if (controlIndex < 0) return;
    if (controlIndex >= ListSlots()) m_lists.resize(static_cast<size_t>(controlIndex) + 1);
    // Reads the item ids still stored in the slot, so it must run before they are replaced.
    Unindex(controlIndex);
    // Runs before items is moved into the slot. An id that occurs twice gets two places: ids 5, 8,
    // 5 in control 2 put item 5 at (2, 0) and (2, 2).
    for (size_t position = 0; position < items.size(); ++position)
        m_places[items[position]].push_back({controlIndex, static_cast<int>(position)});
    m_lists[static_cast<size_t>(controlIndex)] = Slot{list, std::move(items)};
}

// The index must be a valid slot. For an id listed twice, the first pass removes all its places in
// this control, and the second finds nothing more to do.
void CCorvDialog::Unindex(int controlIndex) {
    for (uint32_t item : m_lists[static_cast<size_t>(controlIndex)].items) {
        auto it = m_places.find(item);
        if (it == m_places.end()) continue;
        std::erase_if(it->second, [&](const Place& place) { return place.control == controlIndex; });
        if (it->second.empty()) m_places.erase(it);
    }
}

// The reference points into the index, so it must not be kept across a SetList or DestroyList.
const std::vector<CCorvDialog::Place>& CCorvDialog::PlacesOf(uint32_t itemId) const {
    static const std::vector<Place> kNowhere;
    const auto it = m_places.find(itemId);
    return it == m_places.end() ? kNowhere : it->second;
}

const std::vector<uint32_t>& CCorvDialog::BuiltItems(int controlIndex) const {
    static const std::vector<uint32_t> kNone;
    if (controlIndex < 0 || controlIndex >= ListSlots()) return kNone;
    return m_lists[static_cast<size_t>(controlIndex)].items;
}

int CCorvDialog::DestroyList(int controlIndex) {
    CDatListCtrl* list = ListAt(controlIndex);
    if (list == nullptr) return -1;
    const int id = list->ControlId();
    Unindex(controlIndex);
    // The slot is emptied but not removed, so the other control indexes stay valid. It happens
    // before the delete, so a lookup made during the list's destruction no longer finds it.
    m_lists[static_cast<size_t>(controlIndex)] = Slot{};
    delete list;
    return id;
}
