#pragma once
/// CCorvGaugeWindow: the one base of the six board windows (annunciator, bar graph, LED graph,
/// meter, mono scope, multi scope). It is a tool window beside the main window that never keeps
/// the keyboard focus, with the machine name and the gauge name as its title. It keeps its client
/// area at the aspect ratio it was built with and centres its gauge page in it, remembers its
/// place relative to the main window in its definition's RCTS, moves when its graph is dragged,
/// asks for the gauge menu on a right click, and asks before it is closed.
///
/// Ownership: the window is owned by its Qt parent (the main window) and holds its own copy of
/// the definition and its gauge page (a Chartkit page drawn by Dialkit). The board keeps a
/// pointer to it in its element. A window ends through End(): it releases its page and data
/// sets at once, leaves the board and is deleted from the event loop, so that a window may be
/// ended from inside its own event handlers. A subclass that owns data sets calls KillPage() in
/// its destructor before they go, since the library frees no set that an object still uses.
/// UI thread only.

#include "pages/on_screen_watch.h"
#include "register/board_records.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class CCorvBoard;
struct CkPage;
struct CkGraph;

/// How the board feeds a window: every 100 ms (running), at every tick while a scope fills its
/// first screen (filling), or not at all while a scope shows loaded history.
enum class FeedState { History = -1, Filling = 0, Running = 1 };

/// Which edge or corner of a window is being dragged to resize it.
enum class SizingEdge {
    Left = 1,
    Right = 2,
    Top = 3,
    TopLeft = 4,
    TopRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    BottomRight = 8
};

/// The window rectangle `proposed` (left, top, right, bottom as in QRect's edges) corrected so
/// that its client area keeps `aspect` (client height / client width); `frame` is the window
/// size minus the client size. The edges held by the pointer stay where they are.
[[nodiscard]] QRect KeepAspect(SizingEdge edge, QRect proposed, QSize frame, double aspect);
/// Where a page of ratio `aspect` stands centred in a client area of size `client`.
[[nodiscard]] QRect CentredPage(QSize client, double aspect);

class CCorvGaugeWindow : public QWidget {
    Q_OBJECT
public:
    /// A hidden window of element `element` of `board` over a copy of `definition`.
    CCorvGaugeWindow(CCorvBoard& board, int element, const DEVBOARD& definition, QWidget* parent);
    ~CCorvGaugeWindow() override;

    /// The window's initialisation: client size from its layout, aspect ratio, place (RCTS, or
    /// the board's cascade when RCTS is all zero), title and page. False when the page could not
    /// be made; the window is then ended by the board.
    bool Initialise();
    /// Releases the page and the data sets, leaves the board and deletes the window later.
    void End();
    [[nodiscard]] bool IsEnded() const { return m_board == nullptr; }
    /// Whether the window has taken its place on the desktop (others are placed around it).
    [[nodiscard]] bool IsPlaced() const { return m_positioned && m_board != nullptr; }

    [[nodiscard]] int ElementIndex() const { return m_element; }
    [[nodiscard]] GaugeType Type() const { return m_definition.type; }
    [[nodiscard]] const DEVBOARD& Definition() const { return m_definition; }
    /// The definition as the TuneWare keeps it: while the user has neither moved nor resized the
    /// window since the program placed it, its RCTS is the one it was given, not the place the
    /// program fitted it to (cascade, desktop, a free place beside another board's gauges).
    [[nodiscard]] DEVBOARD SavedDefinition() const;
    /// The element's own check box (the definition's ACTI).
    void SetElementShown(bool shown) { m_definition.shown = shown ? 1 : 0; }
    [[nodiscard]] bool IsElementShown() const { return m_definition.shown != 0; }
    /// The gauge's name in the window's language.
    [[nodiscard]] QString GaugeName() const;

    // What the board calls on each tick and on the item notifications.
    [[nodiscard]] virtual FeedState State() const { return FeedState::Running; }
    /// Whether the window can be seen: shown, not minimised and mapped by the window system.
    /// It is followed from the first paint of its page on; before that it counts as on screen.
    [[nodiscard]] bool OnScreen() const { return m_onScreen.OnScreen(); }
    /// Reads the item(s), normalises and hands the values to the gauge library.
    virtual void PushValue() = 0;
    /// The text of normalised value x for the value-text object recorded at position n of the
    /// element (index: the library's channel argument); nullopt lets the caller look further.
    [[nodiscard]] virtual std::optional<std::string> FormatValue(float x, int n, int index) = 0;
    /// Shows something live: single-variable gauges their item shown and valid, scopes a shown
    /// and an available channel.
    [[nodiscard]] virtual bool IsLive() const = 0;
    /// Its item (a scope: one of its channels) is shown: the definition is kept when collected.
    [[nodiscard]] virtual bool ShowsShownItem() const = 0;
    [[nodiscard]] virtual bool ShowsItem(uint32_t dataId) const = 0;
    virtual void OnItemTextsChanged(uint32_t dataId) = 0;
    virtual void OnItemScaleChanged(uint32_t dataId) = 0;
    virtual void OnItemValidChanged(uint32_t dataId) = 0;
    virtual void OnItemShownChanged(uint32_t dataId) = 0;
    /// Takes an edited definition and rebuilds the gauge from it.
    virtual void ApplyDefinition(const DEVBOARD& definition) = 0;
    /// Scopes follow the board's history flag; the others ignore it.
    virtual void FollowCursor(bool /*history*/) {}
    [[nodiscard]] virtual bool ShowsHistory() const { return false; }
    virtual void RestartTimeLabels() {}

    /// Title: machine name, "::" and the gauge name.
    virtual void SetTitle(const QString& machineName);
    /// Writes the window's place, relative to the main window's top-left corner, into RCTS.
    void StoreWindowRect();
    /// Back to the machine's position at the initial client size; RCTS forgotten.
    virtual void ResetPosition();
    /// The screen point of the last right click on the gauge, where it asked for its menu.
    [[nodiscard]] std::optional<QPoint> MenuPoint() const { return m_menuPoint; }
    [[nodiscard]] double AspectRatio() const { return m_aspect; }
    [[nodiscard]] QSize InitialSize() const { return m_initialSize; }
    [[nodiscard]] CkPage* Page() const { return m_page; }
    /// Builds the page's graphs now if its first paint has not done so yet.
    void BuildPage();

protected:
    [[nodiscard]] CCorvBoard& Board() const { return *m_board; }
    [[nodiscard]] int LanguageIndex() const { return m_language; }
    /// Entry `language` of a per-language list, the first one when it has none, else empty.
    [[nodiscard]] static QString TextOf(const QStringList& texts, int language);
    /// An edited definition: its RCTS, the window's place when the edit began, becomes the given one.
    void AdoptDefinition(const DEVBOARD& definition);

    /// The client size the window opens with.
    [[nodiscard]] virtual QSize InitialClientSize() const = 0;
    /// The page's background, 0x00BBGGRR.
    [[nodiscard]] virtual uint32_t PageColour() const;
    /// Creates the page's graphs and gauge objects; called on the page's first paint.
    virtual void BuildGraphs(CkPage& page) = 0;
    /// Makes the window's data sets before its page is made; false when the library has none.
    virtual bool PrepareGauge() { return true; }
    /// Frees the window's data sets; called once by End(), after the page went.
    virtual void ReleaseGauge() {}
    /// Fits the page's graphs to the size the page is about to take (before its graphs are laid
    /// out at it): a window whose texts need fixed pixels moves its other graphs aside.
    virtual void FitGraphs(CkPage& page, QSize pageSize) { (void)page, (void)pageSize; }
    /// The window came back on the screen after it was off it (hidden, minimised, unmapped).
    virtual void CameBackOnScreen() {}
    /// Builds the window again after its definition changed: client size for the new definition
    /// at the present corner, title, a new page, and the place from RCTS when it holds one.
    bool Rebuild();
    /// Drops the page and makes a new one, built again on its next paint.
    void RebuildPage();
    /// Drag, menu and focus handling for a graph of the page.
    void AttachGraph(CkGraph* graph);
    /// Deletes the page with its graphs and gauge objects.
    void KillPage();

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void BuildThunk(CkPage* page);
    bool CreatePage();
    void PlacePage();
    /// Places the window at its stored rectangle, moved by `blockFit` (the board's block moved
    /// inside the desktop, at the first opening), then inside the desktop.
    void PlaceFromRects(QPoint blockFit);
    /// Once the window manager has framed the window, puts the frame on the place that the
    /// window took before it was framed; nothing while it is not framed (no window manager).
    void FitPendingFrame();
    void AskToClose();
    /// The window stands where the program last placed it.
    [[nodiscard]] bool UntouchedByUser() const;

    CCorvBoard* m_board;
    int m_element;
    int m_language;
    DEVBOARD m_definition;
    BoardRect m_givenRect;               ///< RCTS as the window was given it
    std::optional<QRect> m_placedFrame;  ///< the program's last placement; none after a reset
    bool m_positioned = false;
    bool m_correcting = false;
    std::optional<QPoint> m_resetTarget;  ///< a reset move not yet arrived: moves write no RCTS
    QSize m_initialSize;                  ///< the client size the window was first built with
    QRect m_lastGeometry;                 ///< the client rectangle after the last size correction
    std::optional<QRect> m_pendingFrame;  ///< the place from RCTS, for the frame once it is known
    double m_aspect = 1.0;
    CkPage* m_page = nullptr;
    std::optional<QPoint> m_menuPoint;
    // Dragging by the graph.
    bool m_captured = false;
    bool m_dragging = false;
    QPoint m_dragPoint;
    bool m_rightPressed = false;  ///< the last press on the gauge was the right button's
    bool m_screenWatched = false;
    OnScreenWatch m_onScreen{[this] {
        if (!IsEnded()) CameBackOnScreen();
    }};
};
