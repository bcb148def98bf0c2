#pragma once
/// What a machine's dashboard needs of the program around it: the document's gauge-window
/// budget, the main window and its view, the gauge menu, the count of machines online, and the
/// window kinds that later folders build (scopes) and the gauge editors. The shell implements
/// it; tests implement it with a fake. UI thread only.

#include "register/board_records.h"

#include <QPoint>

class CCorvBoard;
class CCorvGaugeWindow;
class QWidget;

/// Makes the scope windows (mono, stacked, mixed) on the shared gauge-window base; the scopes
/// folder implements it and the shell hands it to the boards. Without one a board opens no scope.
class ScopeWindowFactory {
public:
    virtual ~ScopeWindowFactory() = default;
    /// A new hidden scope window of element `element` for a copy of `definition` (types 5, 6, 9),
    /// owned by its Qt parent `parent`; null when the type is no scope or the window failed.
    [[nodiscard]] virtual CCorvGaugeWindow* CreateScopeWindow(CCorvBoard& board, int element,
                                                              const DEVBOARD& definition,
                                                              QWidget* parent) = 0;
    /// Saves or loads the history of the board's scopes through a file the user chooses:
    /// `position` is a scope's place in the scope group, -1 for every scope. False when nothing
    /// was written or loaded (cancelled, refused with its message, or failed).
    virtual bool SaveHistory(CCorvBoard& board, int position) = 0;
    virtual bool LoadHistory(CCorvBoard& board, int position) = 0;
};

/// How a gauge editor is run: on a gauge that exists, or on the defaults of a new one.
enum class EditorMode { Edit, Create };

/// Runs the modal editor of a gauge type over a copy of its definition; the editors' folder
/// implements it. True on OK with `definition` edited, false on Cancel.
class GaugeEditors {
public:
    virtual ~GaugeEditors() = default;
    [[nodiscard]] virtual bool HasEditor(GaugeType type) const = 0;
    virtual bool Edit(CCorvBoard& board, DEVBOARD& definition, EditorMode mode, QWidget* parent) = 0;
};

class BoardHost {
public:
    virtual ~BoardHost() = default;

    /// The document's budget: grants up to n more windows to the board of slot (n < 0 gives
    /// windows back) and answers the change made; giving back may open other boards' gauges.
    virtual int AllocGraphChannels(int slot, int n) = 0;
    /// The windows' parent, and the frame their stored rectangles are relative to; null in tests
    /// without one.
    [[nodiscard]] virtual QWidget* MainWindow() const = 0;
    /// The screen position of the top-left corner of the client area of the view that shows the
    /// machines (of the main window when there is none): where new gauges start to cascade.
    [[nodiscard]] virtual QPoint ClientRectToScreen() const = 0;
    /// Hands the keyboard focus back to the main window: gauges never keep it.
    virtual void FocusMainWindow() = 0;
    /// Whether the widget that has the focus is the frame or one of its views.
    [[nodiscard]] virtual bool FocusIsOnFrame() const = 0;
    /// A right-button release on a gauge: the gauge menu opens at the window's stored point
    /// (posted, so it opens after the mouse event has ended).
    virtual void PostGaugeMenu(int slot, int element) = 0;
    /// How many machines have their data objects online.
    [[nodiscard]] virtual int CountOnlineMachines() const = 0;
    /// The scope windows' maker; null while there is none.
    [[nodiscard]] virtual ScopeWindowFactory* ScopeWindows() const { return nullptr; }
    /// The gauge editors; null while there are none.
    [[nodiscard]] virtual GaugeEditors* Editors() const { return nullptr; }
};
