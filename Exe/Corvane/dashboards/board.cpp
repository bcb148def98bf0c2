// The board's elements and the share of the program's gauge-window budget that they hold.

#include "dashboards/board.h"

#include "dashboards/annunciator_window.h"
#include "dashboards/bar_window.h"
#include "dashboards/gauge_placement.h"
#include "dashboards/led_window.h"
#include "dashboards/meter_window.h"
#include "dataitems/numeric_item.h"
#include "machine/machine.h"
#include "machine/machine_state.h"
#include "machine/machine_views.h"
#include "tuneware/corv_twr.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

// VisibleFor compares against this: machine 7 still gets the value 1, machine 8 gets
// kVisibleNotApplicable.
constexpr int kFirstBusNumber = 8;  ///< machine numbers 8 and above are bus stations
constexpr int kVisibleNotApplicable = -1;

// A function-local static is built on first use, so a board made during start-up finds the list
// ready whatever the order in which source files are initialised.
std::vector<CCorvBoard*>& LiveBoards() {
    static std::vector<CCorvBoard*> boards;
    return boards;
}

/// The live boards by machine slot, boards of one slot as they were made. A machine keeps its
/// slot, so a board takes its place once, when it is made.
std::vector<CCorvBoard*>& SlotOrder() {
    static std::vector<CCorvBoard*> boards;
    return boards;
}

}  // namespace

const std::vector<CCorvBoard*>& AllBoards() {
    return LiveBoards();
}

const std::vector<CCorvBoard*>& BoardsBySlot() {
    return SlotOrder();
}

// The pointer is only compared, not followed. A board takes itself out of the list in its
// destructor, so a stale address answers false unless a new board has been made at that same
// address.
bool IsLiveBoard(const CCorvBoard* board) {
    const auto& boards = LiveBoards();
    return std::find(boards.begin(), boards.end(), board) != boards.end();
}

// VisibleFor() reads m_machine in the initialiser list. That works because m_machine is declared
// before m_visible in the class; members are initialised in declaration order, so the two must not
// change places.
CCorvBoard::CCorvBoard(CCorvMac& machine, BoardHost& host)
    : m_machine(machine), m_host(host), m_visible(VisibleFor()) {
    LiveBoards().push_back(this);
    auto& bySlot = SlotOrder();
    // upper_bound finds the first board of a higher slot, so a new board goes behind those of its
    // own slot. With slots 0, 2, 2, 5, a new board of slot 2 is inserted at index 3, before the 5.
    const auto place =
        std::upper_bound(bySlot.begin(), bySlot.end(), m_machine.Slot(),
                         [](int slot, const CCorvBoard* board) { return slot < board->Machine().Slot(); });
    bySlot.insert(place, this);
}

// The windows are ended while the board is still in both lists, so code that walks the boards
// during that step still finds it. The board leaves the lists last.
CCorvBoard::~CCorvBoard() {
    // The windows go with their elements; the budget they held is given back.
    const int closed = EndAllElements();
    // Only open windows hold a share of the budget, so pending elements are not in this count. A
    // negative request gives the share back.
    if (closed > 0) m_host.AllocGraphChannels(m_machine.Slot(), -closed);
    auto& boards = LiveBoards();
    boards.erase(std::remove(boards.begin(), boards.end(), this), boards.end());
    auto& bySlot = SlotOrder();
    bySlot.erase(std::remove(bySlot.begin(), bySlot.end(), this), bySlot.end());
}

int CCorvBoard::VisibleFor() const {
    return m_machine.Number() < kFirstBusNumber ? 1 : kVisibleNotApplicable;
}

// Without tuneware the index is 0, which fits the count of 1 that LanguageCount answers in the
// same case.
int CCorvBoard::LanguageIndex() const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    return tuneware != nullptr ? tuneware->LanguageIndex() : 0;
}

// The count is at least 1 even when the tuneware lists no languages, so loops and divisions over
// the languages have something to work with.
int CCorvBoard::LanguageCount() const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    return tuneware != nullptr ? std::max<int>(1, static_cast<int>(tuneware->Languages().size())) : 1;
}

// The lowest empty slot is used again before the list grows: with slots 0 and 2 in use the answer
// is 1. Other elements keep their index, which their windows and the group lists refer to. The
// slot is still empty on return, so the caller must fill it before asking again, or it gets the
// same one.
int CCorvBoard::FreeSlot() {
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i]) return static_cast<int>(i);
    }
    m_elements.emplace_back();
    return static_cast<int>(m_elements.size()) - 1;
}

// Null means that the type has no window here, or that the host has no factory for scopes. The
// main window is passed as the Qt parent; the board keeps only a QPointer to the result.
CCorvGaugeWindow* CCorvBoard::MakeWindow(int index, const DEVBOARD& definition) {
    QWidget* parent = m_host.MainWindow();
    switch (definition.type) {
        case GaugeType::RoundMeter:
        case GaugeType::HalfMeter:
            return new CCorvMeterDialog(*this, index, definition, parent);
        case GaugeType::Annunciator:
            return new CCorvAnnunDialog(*this, index, definition, parent);
        case GaugeType::VerticalBar:
        case GaugeType::HorizontalBar:
            return new CCorvBargrDialog(*this, index, definition, parent);
        case GaugeType::VerticalLed:
        case GaugeType::HorizontalLed:
            return new CCorvLedgrDialog(*this, index, definition, parent);
        case GaugeType::MonoScope:
        case GaugeType::StackedScope:
        case GaugeType::MixedScope: {
            ScopeWindowFactory* scopes = m_host.ScopeWindows();
            return scopes != nullptr ? scopes->CreateScopeWindow(*this, index, definition, parent) : nullptr;
        }
        default:
            return nullptr;
    }
}

// The element's record must already stand in its slot, but without a window. On false the caller
// must clear the slot by index: when the type is refused the record is still there, but after a
// failed Initialise it may already be gone, and a pointer to it with it.
bool CCorvBoard::CreateGraphWindow(int index, const DEVBOARD& definition) {
    BoardElement* element =
        index >= 0 && index < ElementCount() ? m_elements[static_cast<size_t>(index)].get() : nullptr;
    const int kind = GroupKindOf(definition.type);
    if (element == nullptr || kind < 0) return false;
    CCorvGaugeWindow* window = MakeWindow(index, definition);
    if (window == nullptr) return false;
    std::vector<int>& group = m_groups[static_cast<size_t>(kind)];
    // A hole is filled before the list grows, so the positions of the other windows stay as they
    // are. A group of {4, -1, 7} that receives element 5 becomes {4, 5, 7}.
    const auto hole = std::find(group.begin(), group.end(), kHole);
    if (hole != group.end()) {
        *hole = index;
    } else {
        group.push_back(index);
    }
    // The group place and the window pointer are recorded before Initialise, so that a window that
    // fails there can be taken back by the same End() as one that was in use.
    element->kind = kind;
    element->window = window;
    if (!window->Initialise()) {
        // The window leaves its group place and its element again.
        window->End();
        return false;
    }
    // A new window stays hidden until the caller has ShowElement decide on it.
    window->hide();
    return true;
}

// The caller has already taken the budget for an open element and gives it back when the answer is
// -1. Either way of failing leaves the slot empty, so FreeSlot can hand it out again.
int CCorvBoard::AddElement(const DEVBOARD& definition, bool open) {
    const int index = FreeSlot();
    auto element = std::make_unique<BoardElement>();
    element->type = definition.type;
    element->kind = GroupKindOf(definition.type);
    BoardElement* record = element.get();
    m_elements[static_cast<size_t>(index)] = std::move(element);
    if (open) {
        if (CreateGraphWindow(index, definition)) return index;
        // The slot is cleared by index and not through `record`, which may point to a destroyed
        // element once the window has ended. Clearing an empty slot does nothing.
        m_elements[static_cast<size_t>(index)].reset();
        return -1;
    }
    // A type without a group is refused at once, so a pending element has a kind of 0 or more.
    if (record->kind < 0) {
        m_elements[static_cast<size_t>(index)].reset();
        return -1;
    }
    // The element keeps its own copy of the definition. It enters no group list until its window
    // opens, so it has no group position while it waits.
    record->pending = std::make_unique<DEVBOARD>(definition);
    return index;
}

// Opens a pending element in its own slot; the caller has taken the budget. A definition that
// fails to open is dropped with its element and does not wait again, so a later round does not try
// it once more.
int CCorvBoard::OpenElement(int index) {
    BoardElement* element =
        index >= 0 && index < ElementCount() ? m_elements[static_cast<size_t>(index)].get() : nullptr;
    if (element == nullptr || !element->pending) return -1;
    // The definition moves into a local first. The element then no longer counts as pending while
    // its window is made, and the definition outlives the element if a failed window removes it.
    const std::unique_ptr<DEVBOARD> definition = std::move(element->pending);
    if (CreateGraphWindow(index, *definition)) return index;
    m_elements[static_cast<size_t>(index)].reset();
    return -1;
}

// Calling this for an index that is out of range or already empty does nothing, so a second
// removal is harmless.
void CCorvBoard::RemoveElement(int index) {
    if (index < 0 || index >= ElementCount() || !m_elements[static_cast<size_t>(index)]) return;
    const BoardElement& element = *m_elements[static_cast<size_t>(index)];
    if (element.kind >= 0 && element.kind < kGroupKindCount) {
        std::vector<int>& group = m_groups[static_cast<size_t>(element.kind)];
        const auto place = std::find(group.begin(), group.end(), index);
        // The place is marked and not erased: erasing would move later windows of the group to
        // other positions, by which the tree addresses them.
        if (place != group.end()) *place = kHole;
    }
    m_elements[static_cast<size_t>(index)].reset();
    RefreshTree();
}

// Answers how many windows were ended, without settling the budget: each caller gives the share
// back or reuses it for the elements that follow. Pending elements are dropped but not counted.
int CCorvBoard::EndAllElements() {
    ++m_generation;
    // While this is set RefreshTree does nothing; otherwise each window that leaves through
    // RemoveElement would rebuild the tree.
    m_ending = true;
    int closed = 0;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        BoardElement* element = m_elements[i].get();
        if (element == nullptr) continue;
        if (element->window) {
            element->window->End();
            ++closed;
        }
        // `element` is not used after End(), since the window may have emptied its slot through
        // RemoveElement by then. The slot is therefore cleared by index. The list itself is not
        // shortened until the loop is over.
        m_elements[i].reset();
    }
    m_elements.clear();
    for (auto& group : m_groups) group.clear();
    m_cascade = QPoint();
    m_ending = false;
    return closed;
}

// Replaces the whole board and answers whether some gauges still wait for budget. Windows just
// ended leave their share in hand, so only the difference is asked for: with 5 ended and 8 to come
// the request is 3, and if 2 are granted the first 7 open and the last one waits.
bool CCorvBoard::LoadDefinition(const BoardDefinition& definition) {
    const int closed = EndAllElements();
    // With data online the dashboard switch goes on whatever the definition stores; the five group
    // switches are taken from the definition in both cases.
    if (m_machine.Has(MachineStateFlags::DataOnline)) {
        m_dashboardShown = true;
        m_visible = VisibleFor();
    } else {
        m_dashboardShown = definition.groups.board;
    }
    m_groupShown = {definition.groups.annunciators, definition.groups.bars, definition.groups.leds,
                    definition.groups.meters, definition.groups.scopes};
    // This must come before the first gauge is added, so that places are worked out from the new
    // block and not from the move found for an earlier load.
    StartLayout(definition.gauges);
    const int n = static_cast<int>(definition.gauges.size());
    const int granted = n != closed ? m_host.AllocGraphChannels(m_machine.Slot(), n - closed) : 0;
    int failed = 0;
    for (int i = 0; i < n; ++i) {
        const bool open = i < closed + granted;
        if (AddElement(definition.gauges[static_cast<size_t>(i)], open) < 0 && open) ++failed;
    }
    // An element that was to open but failed holds no window, so its share goes back. A pending
    // element that is refused had no share and is not counted.
    if (failed > 0) m_host.AllocGraphChannels(m_machine.Slot(), -failed);
    m_lastTick = m_machine.Clock();
    // The windows were made hidden and are shown only now that every gauge of the load has been
    // added, from the last kind down to the first.
    for (int kind = kGroupKindCount - 1; kind >= 0; --kind) {
        for (int position = 0; position < static_cast<int>(m_groups[static_cast<size_t>(kind)].size());
             ++position)
            ShowElement(position, kind);
    }
    RefreshTree();
    return CountPendingElements() > 0;
}

// Adds to the board without ending anything, so the whole number is requested: with 4 definitions
// and 2 granted, the first two open and the others wait. The dashboard is switched on even when
// the list is empty.
void CCorvBoard::AppendDefinition(const std::vector<DEVBOARD>& definitions) {
    m_dashboardShown = true;
    m_visible = VisibleFor();
    if (definitions.empty()) return;
    StartLayout(definitions);
    const int granted = m_host.AllocGraphChannels(m_machine.Slot(), static_cast<int>(definitions.size()));
    int failed = 0;
    for (int i = 0; i < static_cast<int>(definitions.size()); ++i) {
        const bool open = i < granted;
        const int index = AddElement(definitions[static_cast<size_t>(i)], open);
        if (index < 0 && open) ++failed;
        // The new element may sit in a reused slot or group hole, so it is shown by its own index
        // and not by walking the groups as LoadDefinition does.
        if (index >= 0 && open) AfterOpened(index);
    }
    if (failed > 0) m_host.AllocGraphChannels(m_machine.Slot(), -failed);
    RefreshTree();
}

// The switches return to their defaults along with the elements, so groups hidden before do not
// stay hidden for the next gauges.
void CCorvBoard::Clear() {
    const int closed = EndAllElements();
    m_visible = VisibleFor();
    m_dashboardShown = true;
    m_groupShown.fill(true);
    if (closed > 0) m_host.AllocGraphChannels(m_machine.Slot(), -closed);
}

// The caller must hold budget for `count` windows and give back what the answer leaves over. An
// element that fails to open does not use up the count; the next one is tried. A skipKind of -1
// skips nothing, as pending elements have a kind of 0 or more.
int CCorvBoard::OpenPending(int count, int skipKind) {
    int opened = 0;
    for (int index = 0; index < ElementCount() && opened < count; ++index) {
        const BoardElement* element = m_elements[static_cast<size_t>(index)].get();
        if (element == nullptr || !element->pending || element->kind == skipKind) continue;
        if (OpenElement(index) < 0) continue;
        AfterOpened(index);
        ++opened;
    }
    return opened;
}

// Asks for as much as is pending and returns what could not be used: with 3 granted and 2 opened,
// 1 goes back. The tree is left alone when nothing waits or nothing is granted.
void CCorvBoard::OpenWaitingGraphs() {
    const int pending = CountPendingElements();
    if (pending == 0) return;
    const int granted = m_host.AllocGraphChannels(m_machine.Slot(), pending);
    if (granted == 0) return;
    const int opened = OpenPending(granted, -1);
    if (granted > opened) m_host.AllocGraphChannels(m_machine.Slot(), -(granted - opened));
    RefreshTree();
}

void CCorvBoard::AfterOpened(int index) {
    if (const std::optional<GroupPosition> place = FindGroupPosition(index))
        ShowElement(place->position, place->kind);
}

// The entries are filled by index and may arrive out of order. With one entry stored and n = 3,
// entries 1 and 2 become kNoValueText and the identifier lands in entry 3. The resize cannot
// shrink the list, because n is at least its size there.
void CCorvBoard::SetElementDataSet(int index, int n, uint32_t identifier) {
    if (index < 0 || index >= ElementCount() || !m_elements[static_cast<size_t>(index)] || n < 0) return;
    std::vector<uint32_t>& texts = m_elements[static_cast<size_t>(index)]->valueTexts;
    if (n < static_cast<int>(texts.size())) {
        texts[static_cast<size_t>(n)] = identifier;
        return;
    }
    texts.resize(static_cast<size_t>(n), kNoValueText);
    texts.push_back(identifier);
}

const BoardElement* CCorvBoard::GetElement(int index) const {
    return index >= 0 && index < ElementCount() ? m_elements[static_cast<size_t>(index)].get() : nullptr;
}

// Only an open element has a position: a pending one, or one whose window Qt has already
// destroyed, answers none.
std::optional<GroupPosition> CCorvBoard::FindGroupPosition(int index) const {
    const BoardElement* element = GetElement(index);
    if (element == nullptr || !element->window || element->kind < 0 || element->kind >= kGroupKindCount)
        return std::nullopt;
    const std::vector<int>& group = m_groups[static_cast<size_t>(element->kind)];
    const auto place = std::find(group.begin(), group.end(), index);
    if (place == group.end()) return std::nullopt;
    return GroupPosition{element->kind, static_cast<int>(place - group.begin())};
}

// An unknown kind gets a shared empty list, so callers can loop over the result without checking
// the kind themselves.
const std::vector<int>& CCorvBoard::GroupList(int kind) const {
    static const std::vector<int> none;
    return kind >= 0 && kind < kGroupKindCount ? m_groups[static_cast<size_t>(kind)] : none;
}

// A hole needs no case of its own: its -1 goes to GetElement, which answers null for an index out
// of range.
CCorvGaugeWindow* CCorvBoard::WindowAt(int kind, int position) const {
    const std::vector<int>& group = GroupList(kind);
    if (position < 0 || position >= static_cast<int>(group.size())) return nullptr;
    const BoardElement* element = GetElement(group[static_cast<size_t>(position)]);
    return element != nullptr ? element->window.data() : nullptr;
}

int CCorvBoard::CountPendingElements() const {
    return static_cast<int>(
        std::count_if(m_elements.begin(), m_elements.end(), [](const auto& e) { return e && e->pending; }));
}

int CCorvBoard::CountPendingInGroup(int kind) const {
    return static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(), [kind](const auto& e) {
        return e && e->pending && e->kind == kind;
    }));
}

int CCorvBoard::CountLiveInGroup(int kind) const {
    int live = 0;
    for (int position = 0; position < static_cast<int>(GroupList(kind).size()); ++position)
        live += IsGroupElementLive(kind, position) ? 1 : 0;
    return live;
}

namespace {

/// The gauges that every board has placed, the window aside: as they stand, or with the frame
/// they will get when the window manager has not framed them yet. A gauge that its own check
/// box hides keeps no place; one waiting for its value does.
std::vector<QRect> PlacedGauges(const QWidget& window, bool withFrames) {
    std::vector<QRect> placed;
    for (const CCorvBoard* board : AllBoards()) {
        for (int index = 0; index < board->ElementCount(); ++index) {
            const BoardElement* element = board->GetElement(index);
            const CCorvGaugeWindow* gauge = element != nullptr ? element->window.data() : nullptr;
            if (gauge != nullptr && gauge != &window && gauge->IsPlaced() && gauge->IsElementShown())
                placed.push_back(withFrames ? ScreenRect(*gauge) : gauge->frameGeometry());
        }
    }
    return placed;
}

}  // namespace

// Measures against the frames as they are now, while FreePlace also allows for frames that the
// window manager has yet to add.
bool CCorvBoard::CoversPlacedGauge(const QRect& place, const QWidget& window) const {
    return CoversAny(place, PlacedGauges(window, false));
}

// Only the screen that holds the main window is searched. Without a main window or a screen there
// is no answer, and callers need another way to place the window.
std::optional<QPoint> CCorvBoard::FreePlace(QSize size, const QWidget& window) const {
    const QWidget* main = m_host.MainWindow();
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (main == nullptr || screen == nullptr) return std::nullopt;
    return FindFreePlace(size, screen->availableGeometry(), main->frameGeometry(),
                         PlacedGauges(window, true));
}

// Tries the place shifted with the block first and falls back to a free place for this window
// alone.
std::optional<QPoint> CCorvBoard::GiveWay(const QRect& wanted, QSize size, const QWidget& window) {
    const QWidget* main = m_host.MainWindow();
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (main == nullptr || screen == nullptr) return std::nullopt;
    // The block of the stored places moves where it fits as a whole, once for the load.
    if (!m_blockPlaced && !m_layout.isEmpty()) {
        // Set before the search, so a desktop without room for the block is searched for it once
        // per load and not again for each gauge. m_shift then stays empty and the gauges are
        // placed one by one.
        m_blockPlaced = true;
        // The stored places are relative to the main window's frame, so its corner is added, and
        // the fit as well, because the shift is measured from there. A block at (100, 50) with
        // free room at (400, 50) gives a shift of (300, 0), and a gauge wanted at (120, 60) goes
        // to (420, 60).
        const QRect block = m_layout.translated(main->frameGeometry().topLeft() + StoredBlockFit());
        if (const std::optional<QPoint> free = FreePlace(block.size(), window))
            m_shift = *free - block.topLeft();
    }
    if (m_shift) {
        const QRect shifted = wanted.translated(*m_shift);
        // The shifted place is tested again for each gauge, since the main window or other gauges
        // may have come to stand there after the block's room was found.
        if (screen->availableGeometry().contains(shifted) && !shifted.intersects(main->frameGeometry()) &&
            !CoversPlacedGauge(shifted, window))
            return shifted.topLeft();
    }
    return FreePlace(size, window);
}

// The result is kept until the next StartLayout, so all gauges of one load move by the same
// distance even if the main window moves meanwhile. A zero answered for want of a window, a screen
// or a block is not kept, so a later call can still work it out.
QPoint CCorvBoard::StoredBlockFit() {
    if (m_blockFit) return *m_blockFit;
    const QWidget* main = m_host.MainWindow();
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (main == nullptr || screen == nullptr || m_layout.isEmpty()) return {};
    const QRect block = m_layout.translated(main->frameGeometry().topLeft());
    // The difference of the two corners is the move: a block at x = 1500 that is fitted to x =
    // 1200 gives -300.
    m_blockFit = FitIntoDesktop(block, screen->availableGeometry()).topLeft() - block.topLeft();
    return *m_blockFit;
}

void CCorvBoard::StartLayout(const std::vector<DEVBOARD>& definitions) {
    m_layout = {};
    for (const DEVBOARD& d : definitions) {
        // Gauges that are not shown, or whose rectangle is still the default one, have no stored
        // place to keep and would stretch the block for nothing.
        if (d.shown == 0 || d.rect == BoardRect{}) continue;
        // QRect built from two points includes the second one, while the stored right and bottom
        // lie just outside, hence the -1: left 10 and right 110 give a width of 100.
        m_layout |= QRect(QPoint(d.rect.left, d.rect.top), QPoint(d.rect.right - 1, d.rect.bottom - 1));
    }
    m_shift.reset();
    m_blockPlaced = false;
    m_blockFit.reset();
}

// The cascade is used only when FreePlace finds nothing. It carries on from call to call and
// starts again at the view's corner when all elements are ended.
QPoint CCorvBoard::GetCascadePosition(const QWidget& window) {
    if (const std::optional<QPoint> place = FreePlace(ScreenRect(window).size(), window)) return *place;
    const QRect frame = window.frameGeometry(), client = window.geometry();
    // One step is the thickness of the frame at the left and top, so the caption of the window
    // beneath stays in view: a client area at (8, 31) inside its frame steps by (8, 31).
    QPoint step(client.left() - frame.left(), client.top() - frame.top());
    // A window not yet framed by the window manager still steps on by a caption's height.
    if (client.top() == frame.top()) step += QPoint(4, 24);
    // Every board cascades from the same corner: a window never lands exactly on one that
    // another board put there, where it could not be told from it.
    const std::vector<QRect> placed = PlacedGauges(window, false);
    const auto taken = [&placed](QPoint corner) {
        return std::any_of(placed.begin(), placed.end(),
                           [corner](const QRect& r) { return r.topLeft() == corner; });
    };
    // Each step leads to a new corner, and n placed gauges can occupy at most n corners, so n
    // tries are enough to pass them and the loop is sure to end.
    for (size_t tries = 0; tries < placed.size() && taken(m_host.ClientRectToScreen() + m_cascade); ++tries)
        m_cascade += step;
    const QPoint point = m_host.ClientRectToScreen() + m_cascade;
    // The cascade moves on after the corner is taken, so the next window starts one step further.
    m_cascade += step;
    return point;
}

QPoint CCorvBoard::MachinePosition() const {
    return m_host.ClientRectToScreen();
}

// ---------------------------------------------------------------- items

bool CCorvBoard::IsDisplayableItem(const CCorvMac& /*machine*/, const CCorvDatDat& item) {
    // The strict test: kind, access right, storage, a numeric range, and the item being shown and
    // valid at this moment. IsDisplayableItemId makes the same checks except the last two.
    if (item.GetKind() != 0) return false;
    const int right = item.RightIndex();
    // A right index above kLastRightIndex has no level to look up at the host, so it requires
    // level 0.
    const int required = right > kLastRightIndex ? 0 : item.Host().RequiredLevel(right);
    if (item.AccessLevel(3) < required) return false;
    // The upper 16 bits of the identifier are the storage, and only 1 to 3 pass: 0x00020015 gives
    // 2 and is accepted, 0x00040001 gives 4 and is refused.
    const int storage = static_cast<int>(item.DataId() >> 16);
    if (storage < 1 || storage > 3 || !item.TextsEditable() || item.Attributes().edi != 0) return false;
    const auto* numeric = dynamic_cast<const CCorvDatNum*>(&item);
    // A gauge needs a span to draw over, so a raw range of 0 to 0 is refused and one of 0 to 255
    // passes.
    if (numeric == nullptr || numeric->RawMinimum() >= numeric->RawMaximum()) return false;
    return item.IsShown() && item.IsValid();
}

// Leaves out whether the item is shown and valid now, so an item that is only hidden for the
// moment still counts. A change to the common checks belongs in both functions.
bool CCorvBoard::IsDisplayableItemId(uint32_t dataId) const {
    const CCorvDatDat* item = m_machine.FindDat(dataId);
    if (item == nullptr || item->GetKind() != 0) return false;
    const int right = item->RightIndex();
    const int required = right > kLastRightIndex ? 0 : item->Host().RequiredLevel(right);
    if (item->AccessLevel(3) < required) return false;
    const int storage = static_cast<int>(dataId >> 16);
    if (storage < 1 || storage > 3 || !item->TextsEditable() || item->Attributes().edi != 0) return false;
    const auto* numeric = dynamic_cast<const CCorvDatNum*>(item);
    return numeric != nullptr && numeric->RawMinimum() < numeric->RawMaximum();
}

bool CCorvBoard::IsDisplayableItem(uint32_t dataId) const {
    return IsDisplayableItemId(dataId);
}

bool CCorvBoard::IsDisplayableItemName(const std::string& name) const {
    const CCorvDatDat* item = m_machine.FindDatByName(name);
    return item != nullptr && IsDisplayableItem(m_machine, *item);
}

// One fitting variable is enough, and names the machine does not know are passed over. `full` asks
// for the strict test; without it the item need only be shown. A definition without variables
// answers false.
bool CCorvBoard::PendingShowsItem(const DEVBOARD& definition, bool full) const {
    for (const std::string& name : definition.variables) {
        const CCorvDatDat* item = m_machine.FindDatByName(name);
        if (item == nullptr) continue;
        if (full ? IsDisplayableItem(m_machine, *item) : item->IsShown()) return true;
    }
    return false;
}

// Empty means that nothing could be seen, not that there are no elements: an open window that is
// not live, or a pending gauge without a displayable item, does not count.
bool CCorvBoard::IsEmpty() const {
    for (const auto& element : m_elements) {
        if (!element) continue;
        if (element->window && element->window->IsLive()) return false;
        if (element->pending && PendingShowsItem(*element->pending, true)) return false;
    }
    return true;
}

// Unlike IsEmpty this judges open windows by the items in their definition and not by IsLive, and
// it does not ask whether an item is valid.
bool CCorvBoard::HasNoDisplayableGauge() const {
    for (const auto& element : m_elements) {
        if (!element) continue;
        const DEVBOARD* definition =
            element->window ? &element->window->Definition() : element->pending.get();
        if (definition == nullptr) continue;
        for (const std::string& name : definition->variables) {
            const CCorvDatDat* item = m_machine.FindDatByName(name);
            if (item != nullptr && item->IsShown() && IsDisplayableItemId(item->DataId())) return false;
        }
    }
    return true;
}

// The test of IsEmpty, limited to one kind. It walks the elements and not the group list, because
// pending ones are not in that list.
bool CCorvBoard::IsGroupEmpty(int kind) const {
    for (const auto& element : m_elements) {
        if (!element || element->kind != kind) continue;
        if (element->window && element->window->IsLive()) return false;
        if (element->pending && PendingShowsItem(*element->pending, true)) return false;
    }
    return true;
}

// Gauges are written in element order, which decides after a reload which of them open first when
// the budget is short. Empty slots are not written, so indices can differ after a reload.
BoardDefinition CCorvBoard::CollectDefinition() const {
    BoardDefinition definition;
    // The group switches are passed by position and must keep the order that LoadDefinition reads:
    // annunciators, bars, LEDs, meters, scopes.
    definition.groups = {m_dashboardShown, m_groupShown[0], m_groupShown[1],
                         m_groupShown[2],  m_groupShown[3], m_groupShown[4]};
    for (const auto& element : m_elements) {
        if (!element) continue;
        if (element->window) {
            // A gauge without any shown item is left out of the result, whether it is open or
            // pending.
            if (element->window->ShowsShownItem())
                definition.gauges.push_back(element->window->SavedDefinition());
        } else if (element->pending && PendingShowsItem(*element->pending, false)) {
            definition.gauges.push_back(*element->pending);
        }
    }
    return definition;
}

void CCorvBoard::RefreshTree() const {
    if (m_ending) return;
    m_machine.RebuildTreeItems();
}
