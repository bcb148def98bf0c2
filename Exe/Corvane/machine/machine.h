#pragma once
/// CCorvMac: one machine known to the program, a generic (local) machine of station 0 to 7 or a
/// machine heard on the bus (station 20 and up). The document owns it in its slot table.
///
/// Built in two steps: the constructor cannot fail; Initialize binds what the machine needs and
/// answers 0 after showing a message. A machine whose Initialize failed stays in its slot, inert:
/// it neither ticks nor takes frames, so its message does not come again.
///
/// This holds what the document and the bus need of a machine so far: its identity (number,
/// slot, name), its state word, its status text, and the two entry points of the document tick
/// (OnTick, OnFrame). UI thread only.

#include "Interfaces/WcDriver.h"
#include "machine/machine_state.h"

#include <QString>
#include <cstdint>
#include <string>

class MachineHost;

class CCorvMac {
public:
    static constexpr int kGenericCount = 8;      ///< stations 0 to 7
    static constexpr int kNotReferenced = 1023;  ///< number of a machine no station refers to
    static constexpr int kNoStateCode = -1;      ///< no connection

    CCorvMac(int number, int slot, MachineHost& host);
    virtual ~CCorvMac();
    CCorvMac(const CCorvMac&) = delete;
    CCorvMac& operator=(const CCorvMac&) = delete;

    /// 1 when the machine is ready, 0 after its message (error icon).
    int Initialize();

    [[nodiscard]] int Number() const { return m_number; }
    [[nodiscard]] int Slot() const { return m_slot; }
    [[nodiscard]] bool IsGeneric() const { return m_number < kGenericCount; }
    [[nodiscard]] bool IsReady() const { return m_ready; }
    /// The station changed (the machine announced a new identifier); the name follows.
    void SetNumber(int number);

    [[nodiscard]] uint32_t StateWord() const { return m_state; }
    [[nodiscard]] bool Has(uint32_t bits) const { return (m_state & bits) == bits; }
    [[nodiscard]] bool HasAny(uint32_t bits) const { return (m_state & bits) != 0; }
    void SetState(uint32_t bits) { m_state |= bits; }
    void ClearState(uint32_t bits) { m_state &= ~bits; }

    [[nodiscard]] const QString& GetName() const { return m_name; }
    [[nodiscard]] const QString& GetStatusText() const { return m_statusText; }
    /// The status text of a state code: -1 is no connection; codes above 0xFFFF have none.
    [[nodiscard]] QString GetStateCodeText(int code) const;
    [[nodiscard]] int StateCode() const { return m_stateCode; }
    /// The machine's identification text (its system data item 1 once it identified itself),
    /// single-byte; empty before.
    [[nodiscard]] const std::string& IdentificationText() const { return m_identification; }
    void SetIdentificationText(std::string text) { m_identification = std::move(text); }

    /// The machine tick of the document, every 5 ms while this PC is on the bus.
    void OnTick(uint32_t now);
    /// A frame that the document routed to this machine.
    void OnFrame(const MachineRequestFrame& frame, uint32_t now);
    /// Work queued with UM_MACHINE_STATE.
    void ProcessState(StateArgument argument);

    /// Milliseconds of the document tick at the last tick or received frame.
    [[nodiscard]] uint32_t Clock() const { return m_clock; }
    [[nodiscard]] uint32_t FramesReceived() const { return m_framesReceived; }

protected:
    [[nodiscard]] MachineHost& Host() const { return m_host; }

private:
    void ComposeName();

    int m_number;
    int m_slot;
    MachineHost& m_host;
    uint32_t m_state = 0;
    int m_stateCode = kNoStateCode;
    bool m_ready = false;
    uint32_t m_clock = 0;
    uint32_t m_framesReceived = 0;
    QString m_name;
    QString m_statusText;
    std::string m_identification;
};
