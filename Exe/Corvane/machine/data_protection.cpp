// The data-protection check of a newly opened TuneWare: classifying the items by their stored
// values, the security word, the refusals and hand-overs, and the acceptance that settles where
// each value comes from.
#include "machine/machine_tuning_store.h"

#include "Platform/StringTable.h"
#include "dataitems/map_item.h"
#include "dataitems/numeric_item.h"
#include "machine/action_texts.h"
#include "machine/machine.h"
#include "machine/machine_texts.h"
#include "machine/state_bits.h"
#include "tuneware/corv_twr.h"

namespace {
// Decides whether a newly opened TuneWare may stay on its machine and where its values come from.
// CheckDataProtection runs the steps in order: WalkItems sorts the items into a Walked,
// TestSecurityWord and TestFaults may stop the run, and Accept marks the items and sets the passed
// bit. Only Accept returns 1. A stop in one of the two tests has already closed the TuneWare
// through Refuse, or through HandOn, which also asks the host for another one.
constexpr uint32_t kFirstUserId = 0x10000;  // origins USR, FNC and GRP: 0x10000 to 0x3FFFF
constexpr uint32_t kFirstDynamicId = 0x40000;
constexpr int kHighestReleaseLevel = 5;
constexpr int kHighestStrictLevel = 4;
constexpr int kHighestLooseLevel = 6;
constexpr int kRepair = 1;
constexpr int kUpgrade = 2;
// The start value of an entry on a bus machine, 0x8040: the action runs unless the user takes the
// bit away.
constexpr uint32_t kEntryOnBusMachine = DataAction::Execute | DataAction::SourceTuneware;

bool IsUserItem(const CCorvDatDat& item) {
    return item.DataId() >= kFirstUserId && item.DataId() < kFirstDynamicId;
}

bool ExchangedBothWays(const CCorvDatDat& item) {
    return item.Attributes().eme != 0 && item.Attributes().rce != 0;
}
}  // namespace

// Result of one walk. A user item lands in exactly one of good, exchanged and faults, and report
// repeats the faults with their states. Ids are kept instead of pointers, because dialogs run
// before Accept looks the items up again.
struct MachineTuningStore::Walked {
    std::vector<uint32_t> good;
    DataActionEntries exchanged;
    DataActionEntries faults;
    DataFaultEntries report;
    uint32_t states = 0;  // the union of every user item's check state
};

MachineTuningStore::MachineTuningStore(CCorvMac& machine, std::unique_ptr<TuningDialogs> dialogs)
    : m_machine(machine), m_dialogs(std::move(dialogs)) {}

// A zero byte in the word refuses the levels it guards for its kind of machine. A level that is
// not yet known is negative, matches no byte and passes.
bool MachineTuningStore::SecurityWordPasses(uint32_t word, int level, bool generic) {
    struct Byte {
        int shift;
        bool generic;
        int highestLevel;
    };
    // Per kind of machine, the high byte guards levels 0 to 4 and the low byte levels 0 to 6.
    static constexpr Byte kBytes[] = {
        {24, false, kHighestStrictLevel},
        {16, true, kHighestStrictLevel},
        {8, false, kHighestLooseLevel},
        {0, true, kHighestLooseLevel},
    };
    for (const Byte& byte : kBytes) {
        const bool zero = ((word >> byte.shift) & 0xFF) == 0;
        // On a bus machine the word 0x00FF01FF refuses level 4, because the high byte is zero.
        // Level 5 lies above that byte's range and passes, since the byte at shift 8 is 0x01.
        if (zero && byte.generic == generic && level >= 0 && level <= byte.highestLevel) return false;
    }
    return true;
}

bool MachineTuningStore::LevelReached(const CCorvDatDat& item) const {
    const int right = item.RightIndex();
    // An item without a valid right cannot be looked up, so it counts as reached only when its own
    // level is open to all.
    if (right < 0 || right > Right::Last) return item.AccessLevel(3) >= Level::All;
    const int required = m_machine.GetAccessLevel(right);
    // A level not yet known lets nothing through.
    return required >= 0 && item.AccessLevel(3) >= required;
}

bool MachineTuningStore::LevelInRange(int right, int highest) const {
    const int level = m_machine.GetAccessLevel(right);
    // Both ends are inclusive, and a level not yet known is negative and so out of range.
    return level >= 0 && level <= highest;
}

// Only UserChoice leads to a question in Accept. With the other two, the start flags set by the
// walk decide.
MachineTuningStore::ValueSource MachineTuningStore::ChooseValueSource() const {
    if (m_machine.IsGeneric()) return ValueSource::Tuneware;
    if (m_machine.DefaultTunewarePending() || !LevelInRange(Right::Data, kHighestReleaseLevel))
        return ValueSource::Machine;
    return ValueSource::UserChoice;
}

QString MachineTuningStore::Caption() const {
    const CCorvTwr* tuneware = m_machine.Tuneware();
    return m_machine.GetName() + QStringLiteral(" - ") +
           (tuneware != nullptr ? tuneware->GetName() : QString());
}

Answer MachineTuningStore::Ask(int text) const {
    // Box is not const, hence the cast. Callers treat any answer other than Yes as a refusal.
    return const_cast<CCorvMac&>(m_machine).Box(Caption() + QStringLiteral("\n\n") + LoadResString(text),
                                                Box::YesNo | Box::IconWarning);
}

int MachineTuningStore::Refuse(bool clearDefaultPending) {
    m_machine.CloseAndRebind();
    if (clearDefaultPending) m_machine.SetDefaultTunewarePending(false);
    return 0;
}

int MachineTuningStore::HandOn(int request) {
    // The path has to be saved before Refuse closes the TuneWare it is read from. It is not saved
    // while an open request is already running.
    if (m_machine.TunewareOpenRequest() == 0) m_machine.SetReopenPath(m_machine.Tuneware()->GetPathName());
    Refuse();
    m_machine.Host().RequestBaseTuneware(m_machine.Slot(), request);
    return 0;
}

int MachineTuningStore::CheckDataProtection() {
    CCorvTwr* tuneware = m_machine.Tuneware();
    // In any other state the function returns 0 and leaves the TuneWare as it is.
    if (tuneware == nullptr ||
        MachineStateFlags::Nibble(m_machine.StateWord()) !=
            MachineStateFlags::Nibble(MachineStateFlags::NibbleOwned | MachineStateFlags::RegisterDataRead))
        return 0;
    CCorvMac::OperationScope scope(m_machine);
    // Passing false keeps the pending mark of the default TuneWare.
    if (!tuneware->IsOpen()) return Refuse(false);
    if (tuneware->ParseInterface() == 0) {
        tuneware->Reset();
        return Refuse();
    }
    if (ResetWindow* reset = m_machine.Windows().reset.get()) reset->Rearm();
    for (const auto& [id, function] : m_machine.Objects().Functions()) function->NotifyMembers();

    // Must precede the two tests below, which read this mark. It is set for levels 0 to 5.
    m_machine.SetReleaseMark(LevelInRange(Right::Release, kHighestReleaseLevel));
    // Chosen before Accept, which clears the pending mark that this choice depends on.
    const ValueSource source = ChooseValueSource();
    Walked walked = WalkItems();

    int answer = 0;
    // False means stop and return the answer; true means go on.
    if (!TestSecurityWord(answer)) return answer;
    if (!TestFaults(walked, answer)) return answer;
    return Accept(walked, source);
}

MachineTuningStore::Walked MachineTuningStore::WalkItems() {
    Walked walked;
    const uint32_t startFlags = m_machine.IsGeneric() ? 0 : kEntryOnBusMachine;
    FramesWindow* frames = m_machine.Windows().frames.get();
    bool injectionTime = false;
    bool richness = false;
    m_machine.Items().ForEach([&](CCorvDatDat& item) {
        const uint32_t id = item.DataId();
        if (frames != nullptr && IsUserItem(item) && item.GetKind() == ItemKind::Variable &&
            !ExchangedBothWays(item) && LevelReached(item)) {
            frames->AddVariable(item.Name());
        }
        // System items end here. Dynamic items, from 0x40000 up, skip the state check but still
        // count for the display attributes below.
        if (id < kFirstUserId) return;
        if (IsUserItem(item)) {
            // Reading the state takes the store mark back: what was marked is in the TuneWare.
            m_machine.SetStoreMark(id, false);
            const uint32_t state = item.GetStateFlags();
            walked.states |= state;
            // The state is compared as a whole: a good state with any further bit falls through to
            // the faults list.
            if (state == CheckState::Good) {
                walked.good.push_back(id);
            } else if (state == CheckState::GoodChoiceFree) {
                walked.exchanged.push_back({id, startFlags});
            } else {
                walked.faults.push_back({id, startFlags});
                walked.report.push_back({id, state});
            }
        }
        if (const auto* map = dynamic_cast<const CCorvDatMab*>(&item); map != nullptr) {
            injectionTime = injectionTime || map->IsInjectionMap();
            richness = richness || map->IsRichnessMap();
        } else if (const auto* numeric = dynamic_cast<const CCorvDatNum*>(&item);
                   numeric != nullptr && item.GetKind() == ItemKind::Variable) {
            injectionTime = injectionTime || numeric->HasLinkedItem();
            richness = richness || numeric->HasReciprocalDisplay();
        }
    });
    m_machine.SetDisplayAttributes(injectionTime, richness);
    return walked;
}

bool MachineTuningStore::TestSecurityWord(int& answer) {
    answer = 0;
    // The word matters only when the host shows security reports and the user's level earned the
    // release mark.
    if (!m_machine.Host().GetMachineSettings().showSecure || !m_machine.ReleaseMark()) return true;
    if (SecurityWordPasses(m_machine.Tuneware()->SecurityWord(), m_machine.GetAccessLevel(Right::Data),
                           m_machine.IsGeneric()))
        return true;
    if (m_machine.DefaultTunewarePending()) {
        Refuse();
        return false;
    }
    const bool requested = m_machine.TunewareOpenRequest() != 0;
    bool consent = false;
    if (requested) {
        consent = Ask(MachineText::BaseProtectionNotOptimum) == Answer::Yes;
    } else if (m_dialogs) {
        // Goes in as 1. When the dialog hands back 0, showSecure is switched off and later
        // TuneWares skip this test.
        int warnings = 1;
        consent = m_dialogs->ReportTunewareSecurity(Caption(), warnings);
        if (warnings == 0 && m_machine.Host().GetMachineSettings().showSecure)
            m_machine.Host().SetShowSecure(false);
    }
    if (consent) {
        HandOn(kUpgrade);
        return false;
    }
    // Without consent a requested TuneWare is closed, while one opened without a request goes on
    // to the fault test.
    if (requested) {
        Refuse();
        return false;
    }
    return true;
}

bool MachineTuningStore::TestFaults(const Walked& walked, int& answer) {
    answer = 0;
    // Decided by the fault bits of all user items together, not by whether the faults list is
    // empty.
    if ((walked.states & CheckState::AnyFault) == 0) return true;
    if (m_machine.DefaultTunewarePending()) {
        Refuse();
        return false;
    }
    if (!m_machine.ReleaseMark()) {
        // The text that sends the user to the generic machine is shown only on another machine,
        // and only to a user whose level there is 0 to 5.
        const bool openOnGeneric =
            !m_machine.IsGeneric() && LevelInRange(Right::Tuneware, kHighestReleaseLevel);
        const int text = openOnGeneric ? ActionText::DataNotUsable : MachineText::NotUsableImpossible;
        m_machine.Box(Caption() + QStringLiteral("\n\n") + LoadResString(text), Box::IconError);
        Refuse();
        return false;
    }
    const bool requested = m_machine.TunewareOpenRequest() != 0;
    bool consent = false;
    if (requested) {
        consent = Ask(MachineText::BaseDataNotCorrect) == Answer::Yes;
    } else if (m_dialogs) {
        consent = m_dialogs->ReportTunewareFaults(Caption(), walked.report);
    }
    if (consent) {
        HandOn(kRepair);
        return false;
    }
    // Going on with faults takes all three: no open request, the generic machine, and no fault out
    // of the user's reach.
    if (requested || !m_machine.IsGeneric() || (walked.states & CheckState::OutOfReachFaults) != 0) {
        Refuse();
        return false;
    }
    // The generic machine's faults all lie in data the user can reach: the user mends them.
    m_machine.ShowWindow();
    return true;
}

int MachineTuningStore::Accept(Walked& walked, ValueSource source) {
    m_machine.SetDefaultTunewarePending(false);
    if (source == ValueSource::UserChoice && !walked.exchanged.empty() && m_dialogs) {
        // The dialog changes the execute bits in place, and the loop below reads them. The faults
        // are not shown here and keep their start flags.
        m_dialogs->ConfirmDataAccess(DataActionMode::ReadFromMachine, Caption(), walked.exchanged);
        // The machine may have closed the TuneWare while the question was open.
        if (m_machine.IsClosePending() || !m_machine.HasOpenTuneware()) return 0;
    }
    for (const DataActionEntries* entries : {&walked.exchanged, &walked.faults}) {
        for (const DataActionEntry& entry : *entries) {
            // An entry still at 0x8040 executes, so its state is marked not valid. On the generic
            // machine the flags start at 0 and the state is marked valid.
            if (CCorvDatDat* item = m_machine.FindDat(entry.dataId)) item->IsStateValid(!entry.Executes());
        }
    }
    for (uint32_t id : walked.good) {
        CCorvDatDat* item = m_machine.FindDat(id);
        if (item == nullptr) continue;
        // Good items had no entry to ask about: on a bus machine those exchanged both ways are
        // marked not valid, the others valid.
        const bool fromMachine = !m_machine.IsGeneric() && ExchangedBothWays(*item);
        item->IsStateValid(!fromMachine);
    }
    // Set only after every item is marked, so the bit implies that the states are settled.
    m_machine.SetState(MachineStateFlags::DataProtectionPassed);
    return 1;
}
