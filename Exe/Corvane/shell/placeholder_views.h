#pragma once
/// The views until the pages folder brings the real tree and tab view: a tree of the port and
/// its machines, and an empty page area. Owned by the frame through Qt parenting.

#include "shell/views_seam.h"

#include <QPointer>
#include <map>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class PlaceholderViews final : public ViewsSeam {
public:
    explicit PlaceholderViews(QWidget* parent);

    [[nodiscard]] QWidget* TreeWidget() override;
    [[nodiscard]] QWidget* TabWidget() override;
    void SetRootText(const QString& text) override;
    void ShowFrameRate(const QString& text) override;
    void AddMachine(int slot, const QString& name, const QString& status) override;
    void SetMachineStatus(int slot, const QString& status) override;
    void RemoveMachine(int slot) override;
    void SetActive(bool active) override;
    void OnListCellClicked(int control, int cell) override;

private:
    QPointer<QTreeWidget> m_tree;
    QPointer<QWidget> m_pages;
    QPointer<QLabel> m_caption;
    QTreeWidgetItem* m_root = nullptr;
    QString m_rootText;
    std::map<int, QTreeWidgetItem*> m_machines;
};
