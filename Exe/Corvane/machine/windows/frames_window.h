#pragma once
/// CTrameData: the frames the machine received per second for each variable it sends, refreshed
/// once a second by the machine's tick. Rows keep the order the variables were added in; a name
/// added twice refers to its newer row. Created hidden with the machine; Close hides it.
/// UI thread only.

#include "machine/machine_windows.h"

#include <QDialog>
#include <map>
#include <string>

class CCorvMac;
class QTableWidget;

class CTrameData final : public QDialog, public FramesWindow {
public:
    CTrameData(QWidget* parent, CCorvMac& machine, const QString& caption);

    void SetTitle(const QString& name) override { setWindowTitle(name); }
    void AddVariable(const std::string& name) override;
    void SetFrameCount(const std::string& name, uint32_t count) override;
    void Clear() override;
    void Show() override;

    [[nodiscard]] QTableWidget* List() const { return m_list; }

private:
    CCorvMac& m_machine;
    QTableWidget* m_list = nullptr;
    std::map<std::string, int> m_rows;
};
