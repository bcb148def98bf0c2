#pragma once
/// The modal questions of a machine's tuning store: the data-access confirmation and the two
/// reports on a TuneWare about to be used. The windows folder implements them as dialogs parented
/// to the main window; tests script the answers. Each runs inside an operation scope of the
/// machine, so a close asked for meanwhile waits. UI thread only.

#include "machine/data_access.h"

#include <QString>

class TuningDialogs {
public:
    virtual ~TuningDialogs() = default;
    /// Asks, per entry, whether the action of the mode is to be executed; on return every entry's
    /// execute bit holds the decision. Locked entries never gain it.
    virtual void ConfirmDataAccess(DataActionMode mode, const QString& caption,
                                   DataActionEntries& entries) = 0;
    /// The machine state report on the faults found: true when the user chose the TuneWare
    /// update, false when the user chose the other way the report offered.
    virtual bool ReportTunewareFaults(const QString& caption, const DataFaultEntries& faults) = 0;
    /// The TuneWare state report on a data protection that is not optimum: true to secure the
    /// TuneWare. warnings is 1 on entry and holds the warnings switch on return (0: off).
    virtual bool ReportTunewareSecurity(const QString& caption, int& warnings) = 0;
};
