#pragma once
/// CorvDia's per-machine slot. RAZDIS resets the system diagnostic (writes VSYS_DIAG_SYS);
/// AFFDIU reads the function and group lists (VSYS_DIAG_FNC, VSYS_DIAG_GRP) and shows their
/// elements in the "Application diagnostic" window, from which they can be reloaded or reset.
///
/// A list entry is one 32-bit word: bits 0-15 the element's item number, 16-23 memorised
/// errors, 24 invalid now; a negative entry is never shown. The texts of an element come from
/// the list item's cells by row (column 0 label, 1 item name, 2 and 3 detail lines); the program
/// gives rows only to entries that name an item, so each row is paired with the entry holding
/// its item's number.

#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

#include "ActionSlotBase.h"
#include "DiagnosticDialog.h"
#include "ProgressDialog.h"
#include "Windows.h"

class CActionSlot final : public ActionSlotBase {
public:
    static constexpr uint32_t kReset = 0x01;  ///< RAZDIS
    static constexpr uint32_t kShow = 0x02;   ///< AFFDIU
    static constexpr uint32_t kRunning = kReset | kShow;
    static constexpr uint32_t kResetting = 0x04;
    static constexpr uint32_t kFunctionsRead = 0x08;
    static constexpr uint32_t kGroupsRead = 0x10;

    using ActionSlotBase::ActionSlotBase;
    ~CActionSlot() {
        DeleteWindow(m_progress);
        DeleteWindow(m_dialog);
    }
    bool Open() { return FetchMachineName(); }

    void StartReset(const char* name);
    void StartShow(const char* name);
    void OnAbort(const char* name);
    void OnConnect(const char*) {}
    void OnDisconnect(const char* name);
    void OnProgress(const char* name);
    void OnTransferred(const char* name);
    void OnError(const char* name);

private:
    struct Element {
        const char* list;
        int32_t row;
        int32_t entry;
        std::string name;
    };

    bool ReadList(const char* item, std::vector<int32_t>& list, uint32_t bit);
    bool FindElements();
    void AppendElements(const char* item, std::vector<int32_t>& entries);
    std::optional<std::string> Cell(const char* item, int32_t column, int32_t row);
    void FillTree();
    void RestartBar();
    void CloseWindows();

    std::vector<int32_t> m_functions;
    std::vector<int32_t> m_groups;
    std::vector<Element> m_elements;
    QStringList m_shownNames;  ///< names of the elements of the last fill
    QPointer<ProgressDialog> m_progress;
    QPointer<CCorvDiagAppDialog> m_dialog;
};
