#pragma once
/// The levels of a machine's rights. Each right 1 to 28 has a level 0 to 7 (a lower level means
/// more rights) or -1 while it is not known; right 0, the user's own, is always 0. An object may be
/// used when its own level for the use is at or above the machine's level for its right.
///
/// A level is computed while the machine connects (the current level) and fixed the first time it
/// is committed (the fixed level): a later computation that disagrees is a mismatch of rights,
/// which stops the machine's data. Plain value object; the machine owns one.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Right {
inline constexpr int User = 0;
inline constexpr int Domain = 1;
inline constexpr int Possessor = 2;
inline constexpr int Tuneware = 3;  ///< read after every callback: -1 cuts a callback list short
inline constexpr int Derived4 = 4;
inline constexpr int Data = 5;  ///< guards the data: the security word and the value source
inline constexpr int DomainBase = 6;
inline constexpr int PossessorBase = 7;
inline constexpr int Checked8 = 8;
inline constexpr int Checked9 = 9;
inline constexpr int TunewareDomain = 10;
inline constexpr int SystemFirmware = 11;
inline constexpr int Firmware = 12;
inline constexpr int Software = 13;
inline constexpr int Group = 14;
inline constexpr int Checked15 = 15;
inline constexpr int Release = 25;  ///< 0 to 5: the machine may be repaired and its tunings stored
inline constexpr int Last = 28;
inline constexpr int Count = 28;  ///< rights 1 to 28 carry levels
}  // namespace Right

namespace Level {
inline constexpr int Unknown = -1;
inline constexpr int All = 0;      ///< passes every object
inline constexpr int Refused = 7;  ///< only objects of level 7 pass: the TuneWare does not fit
}  // namespace Level

/// The level a right requires: a right outside 0 to 28 needs no check and counts as level 0.
template <typename LevelOf>
int RequiredLevel(int right, const LevelOf& levelOf) {
    if (right < 0 || right > Right::Last) return Level::All;
    return levelOf(right);
}

/// True when an object's level passes a required level. A required level that is not known yet
/// passes nothing, so "not computed" never grants a right.
[[nodiscard]] constexpr bool LevelPasses(int objectLevel, int requiredLevel) {
    return requiredLevel != Level::Unknown && objectLevel >= requiredLevel;
}

/// The access-check word: how far the computation of the levels went for this connection.
namespace AccessCheck {
inline constexpr uint32_t DomainDone = 0x1;
inline constexpr uint32_t PossessorDone = 0x2;
inline constexpr uint32_t FirmwareDone = 0x4;
inline constexpr uint32_t SoftwareDone = 0x8;
inline constexpr uint32_t SystemFirmwareDone = 0x10;
inline constexpr uint32_t TunewareDomainDone = 0x20;
inline constexpr uint32_t TunewareDomainStep = 0x10000000;  ///< 0x10 and 0x20
inline constexpr uint32_t IdentifierStep = 0x20000000;      ///< 0x4 and 0x8
inline constexpr uint32_t SystemStep = 0x40000000;          ///< 0x1 and 0x2
inline constexpr uint32_t AllPassed = 0x80000000;           ///< the derived rights are committed
inline constexpr uint32_t StepBits = TunewareDomainStep | IdentifierStep | SystemStep;
/// What a reset of the checks keeps: bits 6 to 27, which no step uses.
inline constexpr uint32_t KeptOnReset = 0x0FFFFFC0;
}  // namespace AccessCheck

class AccessLevels {
public:
    AccessLevels() { ResetAll(); }

    /// The level of a right: 0 for right 0; the current level when known, else the fixed one
    /// (which may be -1); 0 for a right index outside 0 to 28, which needs no check.
    [[nodiscard]] int Level(int right) const;
    [[nodiscard]] int Current(int right) const { return m_current.at(Index(right)); }
    [[nodiscard]] int Fixed(int right) const { return m_fixed.at(Index(right)); }
    void SetCurrent(int right, int level) { m_current.at(Index(right)) = level; }
    /// Fixes the current level of a right; false when a different level was fixed before.
    [[nodiscard]] bool Commit(int right);

    [[nodiscard]] uint32_t CheckWord() const { return m_checkWord; }
    [[nodiscard]] bool Done(uint32_t bits) const { return (m_checkWord & bits) == bits; }
    void MarkDone(uint32_t bits) { m_checkWord |= bits; }
    void ClearDone(uint32_t bits) { m_checkWord &= ~bits; }

    /// A connection is made: the checks start again, and every current level but those that the
    /// TuneWare checks give (rights 3, 8, 9 and 15) is forgotten.
    void ResetForConnection();
    /// The TuneWare closed (or none exists): the checks start again and every level is forgotten.
    void ResetAll();

private:
    static std::size_t Index(int right) { return static_cast<size_t>(right - 1); }

    std::array<int, Right::Count> m_current{};
    std::array<int, Right::Count> m_fixed{};
    uint32_t m_checkWord = 0;
};
