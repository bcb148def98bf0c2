#pragma once
/// The data protection of a newly opened TuneWare and the storing of the machine's tunings into
/// it: which stored values may be used when the data go online, whether the tunings may be
/// stored at all, and which of them are. The machine asks through this seam at the moments its
/// own steps fix (the TuneWare checks, the closing, the saving, the transfers); the
/// implementation, built on the machine's public operations, may ask the user. UI thread only.

#include <QString>

class TuningStore {
public:
    virtual ~TuningStore() = default;
    /// Runs with the data-security nibble at 0xB. Answers 1 when the TuneWare passed (the nibble
    /// is then 0xF); 0 after it closed the TuneWare or handed it on for a repair.
    virtual int CheckDataProtection() = 0;
    /// Whether the tunings may be stored now (no datum is unusable, no library vetoes).
    virtual int CanSaveTuneware() = 0;
    /// Sets the store marks of what is to be stored, and takes them off the data offered but not
    /// kept; with noQuestion 0 it may ask the user.
    virtual void SelectDataToStore(int noQuestion) = 0;
    /// The transfer of the complete update of the open TuneWare from another one (the monitored
    /// update's last step when a repair or upgrade was asked for; an empty path asks for it).
    /// Answers 1 when the update was done, 0 when it was not (the TuneWare is then unchanged).
    /// The machine stores first and saves afterwards.
    virtual int UpgradeTuneware(const QString& path) = 0;
    /// The TuneWare state report on a data protection that is not optimum, asked outside the
    /// data-protection check: true to secure the TuneWare. warnings is 1 on entry and holds the
    /// warnings switch on return (0: off). A store that cannot ask consents to nothing.
    virtual bool ReportTunewareSecurity(const QString& /*caption*/, int& /*warnings*/) { return false; }
};
