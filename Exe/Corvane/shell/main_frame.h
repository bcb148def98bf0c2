#pragma once
/// CMainFrame: the main window. It holds the splitter with the machine tree (220 pixels) and the
/// tab view, the status bar, the tick thread and the communication driver binding, and routes
/// the messages posted to it to the document. Its title is always the application's.
///
/// Creation: status bar, port type from the profile, process priority, tick thread, driver,
/// then the two panes. Closing (or destruction without a close): the document closes (machines
/// deleted, their gauge windows with them), the tick thread is joined before the driver closes,
/// the port type goes back to the profile, and the gauge library releases its resources. UI thread.

#include "shell/driver_binding.h"
#include "shell/tick_thread.h"

#include <QMainWindow>
#include <QRect>
#include <memory>
#include <optional>

class CCorvDoc;
class MessageReceiver;
class QLabel;
class QMenu;
class QSplitter;
class ViewsSeam;
class BoardBinding;
class ScopeWindows;
class BoardGaugeEditors;

class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    /// The tree pane's width in pixels of the 8-point system font the layout was drawn for,
    /// whose characters average 5 pixels; on screen it grows with the font actually used.
    static constexpr int kTreeWidth = 220;
    static constexpr int kDesignCharWidth = 5;
    static constexpr int kPaneHeight = 100;

    explicit CMainFrame(CCorvDoc& document);
    ~CMainFrame() override;

    [[nodiscard]] CommDriverBinding& Driver() { return m_driver; }
    [[nodiscard]] ViewsSeam& Views() { return *m_views; }
    [[nodiscard]] MessageReceiver& Queue() { return *m_queue; }

    /// Opens the port dialog's choice: closes the driver, binds the new port and listens again.
    void ChangePort(PortType port);
    /// Places the window so that its frame, once a window manager has put one around it, covers
    /// `frame` (screen): title bar and borders on the desktop, the client over the rest. Until then,
    /// and without a window manager, the client covers the rectangle.
    void PlaceByFrame(const QRect& frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateStatusBar();
    void CreateMenus();
    /// Preferences/Language: English or French at the next start, checked as "CodLang" stands.
    void RaiseProcessPriority();
    void StartTickThread();
    /// The splitter: the machine tree on the left, the tab view on the right.
    void OnCreateClient();
    void ShowAbout();
    /// Preferences/Communication port: the port dialog, refused while the bus is in use.
    void OnCommunicationPort();
    void ApplyCursorColours(int engine, int modification);
    /// The frame's end, once (close or destruction): the machines are deleted, the tick thread is
    /// joined before the driver closes, the port type goes back to the profile, and then the
    /// gauge library releases what it holds.
    void OnDestroy();
    /// PlaceByFrame's rectangle, once the window is framed.
    void FitPendingFrame();

    CCorvDoc& m_document;
    CommDriverBinding m_driver;
    TickThread m_ticks;
    MessageReceiver* m_queue = nullptr;
    std::unique_ptr<ViewsSeam> m_views;
    class PagesBinding* m_pages = nullptr;  ///< m_views, as the pages see it
    std::unique_ptr<class CorvPreferences> m_preferences;
    std::unique_ptr<class QtTunewareDialogs> m_tunewareDialogs;
    std::unique_ptr<ScopeWindows> m_scopeWindows;       ///< outlives the boards that make scopes with it
    std::unique_ptr<BoardGaugeEditors> m_gaugeEditors;  ///< outlives the boards that edit with it
    std::unique_ptr<BoardBinding> m_boards;
    QSplitter* m_splitter = nullptr;
    std::optional<QRect> m_pendingFrame;  ///< PlaceByFrame's rectangle while the frame is not known
    bool m_shutDown = false;
};
