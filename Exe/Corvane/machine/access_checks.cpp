// The steps that compute a machine's rights while it connects.
#include "machine/access_checks.h"

#include "machine/state_bits.h"
#include "machine/system_objects.h"
#include "support/name_match.h"

#include <algorithm>
#include <initializer_list>

namespace {
constexpr uint32_t kSoftwareFamilyMask = 0xFFFFFF00u;
constexpr uint32_t kSoftwareRevisionMask = 0x000000FFu;

// Sets the rights to one level and commits them in order; false at the first mismatch.
bool GrantAndCommit(AccessLevels& levels, int level, std::initializer_list<int> rights) {
    for (int right : rights) levels.SetCurrent(right, level);
    for (int right : rights) {
        if (!levels.Commit(right)) return false;
    }
    return true;
}

bool Contains(const std::vector<uint32_t>& list, uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int FitLevel(bool fits) {
    return fits ? Level::All : Level::Refused;
}

int Highest(const AccessLevels& levels, std::initializer_list<int> rights) {
    int highest = Level::Unknown;
    for (int right : rights) highest = std::max(highest, levels.Level(right));
    return highest;
}

// Commits one computed right; a mismatch is reported and ends the tick's steps.
bool CommitOrReport(AccessLevels& levels, AccessFacts& facts, int right) {
    if (levels.Commit(right)) return true;
    facts.OnRightsMismatch();
    return false;
}

bool Has(uint32_t word, uint32_t bits) {
    return (word & bits) == bits;
}

// Domain and possessor: granted in full once the machine has answered them.
bool SystemStep(AccessLevels& levels, AccessFacts& facts) {
    if (levels.Done(AccessCheck::SystemStep) ||
        !Has(facts.StateWord(), MachineStateFlags::PageObjectsOnline)) {
        return true;
    }
    const uint32_t confirmed = facts.Confirmations();
    if (!levels.Done(AccessCheck::DomainDone) && Has(confirmed, SystemObject::DomainBit)) {
        if (!GrantAndCommit(levels, Level::All, {Right::DomainBase, Right::Domain, 16, 17, 18, 19, 20})) {
            facts.OnRightsMismatch();
            return false;
        }
        levels.MarkDone(AccessCheck::DomainDone);
    }
    if (!levels.Done(AccessCheck::PossessorDone) && Has(confirmed, SystemObject::PossessorBit)) {
        if (!GrantAndCommit(levels, Level::All, {Right::PossessorBase, Right::Possessor, 21, 22, 23, 24})) {
            facts.OnRightsMismatch();
            return false;
        }
        levels.MarkDone(AccessCheck::PossessorDone);
    }
    if (levels.Done(AccessCheck::DomainDone | AccessCheck::PossessorDone)) {
        levels.MarkDone(AccessCheck::SystemStep);
        facts.OnSystemChecksDone();
    }
    return true;
}

// Firmware, software and group of the TuneWare against the machine's application lists.
bool IdentifierStep(AccessLevels& levels, AccessFacts& facts) {
    if (levels.Done(AccessCheck::IdentifierStep) ||
        !Has(facts.StateWord(), MachineStateFlags::TunewareOwned)) {
        return true;
    }
    const uint32_t confirmed = facts.Confirmations();
    if (!levels.Done(AccessCheck::FirmwareDone) && Has(confirmed, SystemObject::ApplicationFirmwareBit)) {
        const bool fits =
            Contains(facts.IdentifierList(SystemObject::ApplicationFirmwareId), facts.Identity().firmware);
        levels.SetCurrent(Right::Firmware, FitLevel(fits));
        if (!CommitOrReport(levels, facts, Right::Firmware)) return false;
        levels.MarkDone(AccessCheck::FirmwareDone);
    }
    if (!levels.Done(AccessCheck::SoftwareDone) &&
        Has(confirmed, SystemObject::ApplicationSoftwareBit | SystemObject::ApplicationGroupBit)) {
        const TunewareIdentity identity = facts.Identity();
        levels.SetCurrent(Right::Software,
                          FitLevel(SoftwareFits(facts.IdentifierList(SystemObject::ApplicationSoftwareId),
                                                identity.software)));
        if (!CommitOrReport(levels, facts, Right::Software)) return false;
        levels.SetCurrent(
            Right::Group,
            FitLevel(Contains(facts.IdentifierList(SystemObject::ApplicationGroupId), identity.group)));
        if (!CommitOrReport(levels, facts, Right::Group)) return false;
        levels.MarkDone(AccessCheck::SoftwareDone);
    }
    if (levels.Done(AccessCheck::FirmwareDone | AccessCheck::SoftwareDone)) {
        levels.MarkDone(AccessCheck::IdentifierStep);
    }
    return true;
}

// The system firmware and the domain of the TuneWare against the machine's.
bool TunewareDomainStep(AccessLevels& levels, AccessFacts& facts) {
    if (levels.Done(AccessCheck::TunewareDomainStep) ||
        !Has(facts.StateWord(), MachineStateFlags::TunewareOwned | MachineStateFlags::PageObjectsOnline)) {
        return true;
    }
    const uint32_t confirmed = facts.Confirmations();
    if (!levels.Done(AccessCheck::SystemFirmwareDone) && Has(confirmed, SystemObject::SystemFirmwareBit)) {
        const bool fits =
            Contains(facts.IdentifierList(SystemObject::SystemFirmwareId), facts.Identity().firmware);
        levels.SetCurrent(Right::SystemFirmware, FitLevel(fits));
        if (!CommitOrReport(levels, facts, Right::SystemFirmware)) return false;
        levels.MarkDone(AccessCheck::SystemFirmwareDone);
    }
    if (!levels.Done(AccessCheck::TunewareDomainDone) && Has(confirmed, SystemObject::DomainBit)) {
        // A generic machine has no domain of its own to compare.
        const bool fits = facts.IsGeneric() || DomainMatches(facts.Identity().domain, facts.DomainText());
        levels.SetCurrent(Right::TunewareDomain, FitLevel(fits));
        if (!CommitOrReport(levels, facts, Right::TunewareDomain)) return false;
        levels.MarkDone(AccessCheck::TunewareDomainDone);
    }
    if (levels.Done(AccessCheck::SystemFirmwareDone | AccessCheck::TunewareDomainDone)) {
        levels.MarkDone(AccessCheck::TunewareDomainStep);
    }
    return true;
}

// The rights that combine the others; the last step, which lets the data go online.
void DerivedStep(AccessLevels& levels, AccessFacts& facts) {
    const uint32_t state = facts.StateWord();
    if (!Has(state, MachineStateFlags::TunewareOwned | MachineStateFlags::PageObjectsOnline) ||
        !levels.Done(AccessCheck::SystemStep | AccessCheck::TunewareDomainStep)) {
        levels.ClearDone(AccessCheck::AllPassed);
        return;
    }
    levels.SetCurrent(Right::Derived4,
                      Highest(levels, {Right::Checked15, 16, Right::TunewareDomain, Right::SystemFirmware}));
    if (!CommitOrReport(levels, facts, Right::Derived4) || Has(state, MachineStateFlags::HeldByLibrary))
        return;
    if (!levels.Done(AccessCheck::IdentifierStep)) return;

    levels.SetCurrent(Right::Data, Highest(levels, {Right::Tuneware, Right::Possessor, Right::TunewareDomain,
                                                    Right::Firmware, Right::Software, Right::Group}));
    // Rights 25 to 28 each combine one possessor right (21 to 24) with the TuneWare's fit.
    for (int offset = 0; offset < 4; ++offset) {
        levels.SetCurrent(Right::Release + offset,
                          Highest(levels, {21 + offset, Right::Checked15, Right::TunewareDomain,
                                           Right::Firmware, Right::Software, Right::Group}));
    }
    for (int right : {Right::Data, 25, 26, 27, 28}) {
        if (!CommitOrReport(levels, facts, right)) return;
    }
    if (levels.Done(AccessCheck::StepBits)) {
        levels.MarkDone(AccessCheck::AllPassed);
        facts.OnAllChecksPassed();
    }
}
}  // namespace

void StepAccessChecks(AccessLevels& levels, AccessFacts& facts) {
    if (levels.Done(AccessCheck::AllPassed)) return;
    if (!SystemStep(levels, facts)) return;
    if (!IdentifierStep(levels, facts)) return;
    if (!TunewareDomainStep(levels, facts)) return;
    DerivedStep(levels, facts);
}

bool DomainMatches(const std::string& tunewareDomain, const std::string& machineDomain) {
    return MatchNameLists(ExpandAlternatives(tunewareDomain), machineDomain);
}

bool SoftwareFits(const std::vector<uint32_t>& machineList, uint32_t tunewareSoftware) {
    return std::any_of(machineList.begin(), machineList.end(), [&](uint32_t entry) {
        return (entry & kSoftwareFamilyMask) == (tunewareSoftware & kSoftwareFamilyMask) &&
               (entry & kSoftwareRevisionMask) <= (tunewareSoftware & kSoftwareRevisionMask);
    });
}
