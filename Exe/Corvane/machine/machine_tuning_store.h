#pragma once
/// MachineTuningStore: the machine's own tuning store. It decides whether the values a newly
/// opened TuneWare holds may be used (the data-protection check), whether the tunings may be
/// stored at all (the save test) and which of them are (the store selection).
///
/// The check classifies every user datum by the state of its stored value, tests the TuneWare's
/// security word against the machine's level of right 5, and then refuses the TuneWare, hands it
/// to the generic machine of slot 0 for a repair or a security upgrade, or accepts it, settling
/// item by item whether the value comes from the TuneWare or from the machine. A default TuneWare
/// the machine opened by itself is refused silently and takes the machine's values unasked.
///
/// The questions go through the dialogs (none: no entry executes, no report is answered with
/// consent). Owned by the machine's parts; UI thread only.

#include "Platform/Prompts.h"
#include "machine/data_access.h"
#include "machine/tuning_dialogs.h"
#include "machine/tuning_store.h"

#include <memory>

class CCorvMac;
class CCorvDatDat;

class MachineTuningStore final : public TuningStore {
public:
    MachineTuningStore(CCorvMac& machine, std::unique_ptr<TuningDialogs> dialogs);

    int CheckDataProtection() override;
    int CanSaveTuneware() override;
    void SelectDataToStore(int noQuestion) override;
    /// The TuneWare object's own update transfer; 1 when it was done.
    int UpgradeTuneware(const QString& path) override;
    bool ReportTunewareSecurity(const QString& caption, int& warnings) override;

    /// Check states of a stored value (the answers of CCorvDatDat::GetStateFlags).
    struct CheckState {
        static constexpr uint32_t Good = 0x80000000;
        static constexpr uint32_t GoodChoiceFree = 0x40000000;
        static constexpr uint32_t AnyFault = 0x3F000000;
        static constexpr uint32_t OutOfReachFaults = 0x15000000;
        static constexpr uint32_t ReachableFaults = 0x2A000000;
    };

    /// True when the word passes the test against the machine's level of right 5.
    [[nodiscard]] static bool SecurityWordPasses(uint32_t word, int level, bool generic);

private:
    enum class ValueSource { Tuneware, Machine, UserChoice };
    struct Walked;

    /// Closes the TuneWare and binds the system register again; clearing the default-TuneWare
    /// flag unless told otherwise. Answers 0, the check's refusal.
    int Refuse(bool clearDefaultPending = true);
    /// Closes the TuneWare and hands it to the machine of slot 0 (1 repair, 2 upgrade).
    int HandOn(int request);
    [[nodiscard]] bool LevelReached(const CCorvDatDat& item) const;
    [[nodiscard]] bool LevelInRange(int right, int highest) const;
    [[nodiscard]] ValueSource ChooseValueSource() const;
    Walked WalkItems();
    /// The security word step: 1 go on, 0 the check ends with that answer.
    bool TestSecurityWord(int& answer);
    bool TestFaults(const Walked& walked, int& answer);
    int Accept(Walked& walked, ValueSource source);
    Answer Ask(int text) const;
    [[nodiscard]] QString Caption() const;

    CCorvMac& m_machine;
    std::unique_ptr<TuningDialogs> m_dialogs;
};
