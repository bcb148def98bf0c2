#pragma once
/// The computation of a machine's rights while it connects, one step per machine tick. The steps
/// read the answers of the machine's system objects (domain, possessor, identifier lists), the
/// identity of the opened TuneWare and the machine's state word, and commit each level they
/// compute (access_levels.h). Whether the TuneWare fits the machine falls out of the same steps:
/// a firmware, software or group that the machine does not list gives its right level 7.
///
/// The facts come through AccessFacts, which the machine implements, so the steps run in a test
/// without a machine. UI thread only.

#include "machine/access_levels.h"

#include <cstdint>
#include <string>
#include <vector>

/// The identity of the opened TuneWare, as the checks compare it.
struct TunewareIdentity {
    uint32_t firmware = 0;
    uint32_t software = 0;
    uint32_t group = 0;
    std::string domain;  ///< the access domain, a pattern with "(a|b)" groups
};

class AccessFacts {
public:
    virtual ~AccessFacts() = default;
    [[nodiscard]] virtual uint32_t StateWord() const = 0;
    /// One bit per system object whose answer arrived.
    [[nodiscard]] virtual uint32_t Confirmations() const = 0;
    [[nodiscard]] virtual bool IsGeneric() const = 0;
    [[nodiscard]] virtual TunewareIdentity Identity() const = 0;
    /// The entries of the identifier list that a system data item holds (empty when none).
    [[nodiscard]] virtual std::vector<uint32_t> IdentifierList(uint32_t dataId) const = 0;
    /// The machine's domain: the text of its system data item 1.
    [[nodiscard]] virtual std::string DomainText() const = 0;

    /// A level disagrees with the one fixed before: the machine stops its data.
    virtual void OnRightsMismatch() = 0;
    /// The domain and possessor steps are done.
    virtual void OnSystemChecksDone() = 0;
    /// Every right is committed: the TuneWare checks may run.
    virtual void OnAllChecksPassed() = 0;
};

/// Runs the next steps of the checks; nothing once they all passed.
void StepAccessChecks(AccessLevels& levels, AccessFacts& facts);

/// True when the machine's domain lies in the TuneWare's access domain: some alternative of the
/// expanded pattern equals it or continues it after ':' (or the other way round).
[[nodiscard]] bool DomainMatches(const std::string& tunewareDomain, const std::string& machineDomain);
/// True when an entry of the machine's software list fits the TuneWare's software identifier:
/// the same bits 8 to 31 and a low byte not above the TuneWare's.
[[nodiscard]] bool SoftwareFits(const std::vector<uint32_t>& machineList, uint32_t tunewareSoftware);
