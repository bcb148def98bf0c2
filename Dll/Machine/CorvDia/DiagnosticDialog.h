#pragma once
/// "Application diagnostic": a tree with the machine at its root and one node per element that
/// has a diagnostic, its two detail lines below it; two summary lines; Reset, Reload and Exit.
/// Exit and closing only ask for the end of the action: the window stays until the library
/// closes it. Object names for tests: "tree", "summary", "validity", "reset", "reload", "exit".

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct DiagnosticNode {
    QString label;
    QString detail1;
    QString detail2;
    bool expanded;  ///< the element has memorised errors or is invalid now
};

class CCorvDiagAppDialog final : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> reset, reload, exit;
    };
    CCorvDiagAppDialog(const QString& caption, Actions actions);

    void EnableButtons(bool on);
    void SetSummary(const QString& errors, const QString& validity);
    /// Rebuilds the tree; the nodes' labels go under the root.
    void Rebuild(const QString& root, const std::vector<DiagnosticNode>& nodes);
    /// Keeps the tree's items and changes the root text, the detail lines and the expansion.
    void Refresh(const QString& root, const std::vector<DiagnosticNode>& nodes);

    void accept() override { m_actions.exit(); }
    void reject() override { m_actions.exit(); }

private:
    QTreeWidget* m_tree;
    QLabel* m_summary;
    QLabel* m_validity;
    QPushButton* m_reset;
    QPushButton* m_reload;
    Actions m_actions;
};
