#pragma once
/// The link to one adapter: the command slot, the rings, the clocks and the supervision that
/// polls the adapter's status and reopens its channel after a bus error.
///
/// Threads: the caller (WC_ exports) queues frames, reads frames and sends set-up commands;
/// the writer takes lines to send; the reader hands over received bytes; the timer thread runs
/// the supervision step (AdapterPoll) after each clock tick. The command slot and everything that goes with
/// it is guarded by one lock (the slot is claimed under it, so two requesters never overwrite each other);
/// the recovery flags by the poll lock; the rest is atomic. Lock order: poll, slot, writer.
///
/// The step functions (BuildNextLine, OnReceived, AdapterPoll) need no thread of their own, so
/// tests can play writer, reader and clock by hand.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Dll/Communication/adapter_protocol.h"
#include "Dll/Communication/line_rings.h"
#include "Interfaces/WcDriver.h"

namespace corvlink {

class AdapterLink {
public:
    // --- Clock: the timer thread adds 5 ms per tick.
    void AdvanceLinkClock(uint32_t ms);
    [[nodiscard]] uint32_t LinkClock() const { return m_linkClock.load(std::memory_order_acquire); }

    [[nodiscard]] OpenState GetOpenState() const { return static_cast<OpenState>(m_open.load()); }
    void SetOpenState(OpenState state) { m_open.store(static_cast<int32_t>(state)); }
    [[nodiscard]] int32_t ErrorLatch() const { return m_errorLatch.load(); }
    [[nodiscard]] uint32_t AdapterStatus() const { return m_status.load(); }
    /// Received lines refused because the receive ring was full.
    [[nodiscard]] uint64_t DroppedLines() const { return m_droppedLines.load(); }

    // --- Caller's thread.
    /// Sends one command (ASCII ending in CR) and waits for its reply, at most 500 ms of link
    /// time for the slot and 500 ms for the reply. True when the adapter answered with CR.
    bool SendAdapterCommand(std::string_view text);
    /// Sends "V"; true when the adapter's version number is above 0x1011.
    bool CheckAdapterVersion();
    /// WC_Write: 0 queued, the latch, -3 not open, -8 no room or adapter queue full, -9 bus error
    /// or a length that no line can carry.
    int QueueFrameLine(const MachineRequestFrame& frame);
    /// WC_Read: 0 delivered, the latch, or -10 when no complete frame waits.
    int DecodeFrameLines(MachineRequestFrame& frame);

    // --- Writer thread.
    /// The next line to send, padded to 62 bytes: the queued command first, else a frame line
    /// while the channel runs and the adapter's queue has room. 0 when there is nothing to send.
    size_t BuildNextLine(std::span<char, kWireLineBytes> out);
    /// The device went away during a write: a command in flight fails.
    void OnDeviceGone();
    /// Waits until woken or until run is cleared. A wake-up that came earlier is remembered.
    void WaitForWriterWork(const std::atomic<bool>& run);
    void WakeWriter();

    // --- Reader thread.
    void StartReceiving();  // a new reader stands at a line start
    void OnReceived(std::span<const char> bytes);

    // --- Timer thread: one supervision step after each clock tick.
    void AdapterPoll();

    /// Closing: back to the state of a fresh link (the clock runs on). Only while writer and
    /// reader are stopped, with PollLock held.
    void Reset();
    /// Held while the threads are stopped, so no supervision step runs half-way.
    std::mutex& PollLock() { return m_pollLock; }

private:
    using Lock = std::unique_lock<std::mutex>;
    std::optional<std::string> Exchange(std::string_view text);
    // The steps below run with the slot lock held; AdapterRecover also with the poll lock.
    void QueueCommandLocked(std::string_view text);
    void SendRecoveryCommandLocked(std::string_view text, uint32_t flag);
    int AdapterRecover();
    int CheckReplyTimeout();
    int RetryCommand();
    void ClassifyRxByte(char c);
    void TakeTrafficByte(char c);
    void EndReplyLocked(char c);
    [[nodiscard]] CommandState State() const { return m_command; }

    std::atomic<uint32_t> m_linkClock{0};
    std::atomic<int32_t> m_open{0};
    std::atomic<int32_t> m_errorLatch{0};
    std::atomic<uint32_t> m_status{0};
    std::atomic<uint32_t> m_lastReceive{0};
    std::atomic<bool> m_belSeen{false};
    std::atomic<uint64_t> m_droppedLines{0};

    // Command slot, under m_slotLock; m_slotChanged tells waiters that the state or clock moved.
    std::mutex m_slotLock;
    std::condition_variable m_slotChanged;
    CommandState m_command = CommandState::Idle;
    std::array<char, kCommandTextBytes> m_text{};
    size_t m_textLength = 0;
    char m_expected = 0;
    std::array<char, kReplyBytes> m_reply{};
    size_t m_replyLength = 0;
    uint32_t m_sendTime = 0;
    uint32_t m_retries = 0;
    bool m_atLineStart = true;  // reader's view, also under the slot lock

    // Supervision, under m_pollLock.
    std::mutex m_pollLock;
    uint32_t m_recoveryFlags = 0;
    uint32_t m_lastStatusPoll = 0;

    // Writer wake-up.
    std::mutex m_writerLock;
    std::condition_variable m_writerCv;
    bool m_writerWake = false;

    SendRing m_sendRing;
    ReceiveRing m_receiveRing;

    // Reader's line being received (reader thread only): pushed whole at its CR.
    std::array<char, 64> m_incoming{};
    size_t m_incomingLength = 0;
    bool m_incomingTooLong = false;

    // WC_Read's line buffer (caller's thread only).
    std::array<char, kDecodeLineBytes> m_decodeLine{};
    size_t m_decodeLength = 0;
};

}  // namespace corvlink
