#include "Dll/Communication/adapter_link.h"

#include <algorithm>
#include <cstring>

#include "Dll/Communication/frame_lines.h"

namespace corvlink {
namespace {

constexpr std::string_view kStatusCommand = "F\r";
constexpr std::string_view kCloseCommand = "C\r";
constexpr std::string_view kOpenCommand = "O\r";
constexpr std::string_view kVersionCommand = "V\r";

bool Elapsed(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since >= ms;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// The set-up commands that the adapter's public protocol answers with a lone CR (BEL: refused).
bool AnswersWithLoneCr(char letter) {
    return letter == 'C' || letter == 's' || letter == 'M' || letter == 'm' || letter == 'Z' || letter == 'O';
}

bool IsAnswered(CommandState s) {
    return s == CommandState::AnsweredCr || s == CommandState::AnsweredBel;
}

size_t PadLine(std::span<const char> text, std::span<char, kWireLineBytes> out) {
    const size_t n = std::min(text.size(), kWireLineBytes - 1);
    std::copy_n(text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end() - 1, ' ');
    out[kWireLineBytes - 1] = kCR;
    return kWireLineBytes;
}

}  // namespace

void AdapterLink::AdvanceLinkClock(uint32_t ms) {
    m_linkClock.fetch_add(ms, std::memory_order_acq_rel);
}

// ---------------------------------------------------------------- commands (caller's thread)

std::optional<std::string> AdapterLink::Exchange(std::string_view text) {
    Lock lock(m_slotLock);
    // Wait for the slot; a status poll being resent must not hold up closing for ever.
    const uint32_t waitStart = LinkClock();
    while (m_command != CommandState::Idle) {
        if (m_command == CommandState::WriteFailed) return std::nullopt;
        if (Elapsed(LinkClock(), waitStart, kCommandTimeoutMs)) return std::nullopt;
        m_slotChanged.wait(lock);
    }
    const uint32_t start = LinkClock();
    QueueCommandLocked(text);
    m_sendTime = start;
    WakeWriter();
    while (!IsAnswered(m_command) && m_command != CommandState::WriteFailed) {
        if (Elapsed(LinkClock(), start, kCommandTimeoutMs)) {
            m_command = CommandState::Idle;
            return std::nullopt;
        }
        m_slotChanged.wait(lock);
    }
    if (m_command == CommandState::WriteFailed) return std::nullopt;  // the poll step latches it
    const bool good = m_command == CommandState::AnsweredCr;
    m_command = CommandState::Idle;
    m_slotChanged.notify_all();
    if (!good) return std::nullopt;
    return std::string(m_reply.data(), m_replyLength);
}

bool AdapterLink::SendAdapterCommand(std::string_view text) {
    return Exchange(text).has_value();
}

bool AdapterLink::CheckAdapterVersion() {
    auto reply = Exchange(kVersionCommand);
    if (!reply) return false;
    uint32_t version = 0;
    for (size_t i = 1; i < reply->size() && (*reply)[i] != kCR; ++i) {
        const int d = HexDigit((*reply)[i]);
        if (d < 0) return false;
        version = version << 4 | static_cast<uint32_t>(d);
    }
    return version > kMinimumVersion;
}

void AdapterLink::QueueCommandLocked(std::string_view text) {
    const size_t n = std::min(text.size(), m_text.size());
    std::copy_n(text.begin(), n, m_text.begin());
    m_textLength = n;
    m_expected = n ? text[0] : kCR;
    m_command = CommandState::Queued;
}

// ---------------------------------------------------------------- frames (caller's thread)

int AdapterLink::QueueFrameLine(const MachineRequestFrame& frame) {
    if (const int latch = ErrorLatch()) return latch;
    if (GetOpenState() < OpenState::Recovering) return WC_ERR_NOT_OPEN;
    const uint32_t status = AdapterStatus();
    if (status & AdapterStatusBit::TxQueueFull) return WC_ERR_QUEUE_FULL;
    if (status & AdapterStatusBit::BusError) return WC_ERR_BUS;
    // A frame the adapter's line cannot carry is refused, never sent cut short.
    if (!FrameEncodable(frame)) return WC_ERR_BUS;
    std::array<char, kMaxFrameLineBytes> line{};
    const size_t n = EncodeFrameLine(frame, line);
    if (!m_sendRing.Push(std::span<const char>(line.data(), n))) return WC_ERR_QUEUE_FULL;
    WakeWriter();
    return WC_OK;
}

int AdapterLink::DecodeFrameLines(MachineRequestFrame& frame) {
    if (const int latch = ErrorLatch()) return latch;
    char c = 0;
    while (m_receiveRing.Pop(c)) {
        m_decodeLine[m_decodeLength] = c;
        if (m_decodeLength < kDecodeLineBytes - 1) ++m_decodeLength;
        if (c == kBEL) {
            m_decodeLength = 0;
            continue;
        }
        if (c != kCR) continue;
        const size_t length = m_decodeLength - 1;
        m_decodeLength = 0;
        if (DecodeFrameLine(std::span<const char>(m_decodeLine.data(), length), frame)) return WC_OK;
    }
    return WC_NO_FRAME;
}

// ---------------------------------------------------------------- writer thread

size_t AdapterLink::BuildNextLine(std::span<char, kWireLineBytes> out) {
    Lock lock(m_slotLock);
    if (m_command == CommandState::Queued) {
        // The command's own CR is replaced by the padding's.
        size_t n = m_textLength;
        if (n > 0 && m_text[n - 1] == kCR) --n;
        m_command = CommandState::Written;
        return PadLine(std::span<const char>(m_text.data(), n), out);
    }
    if (GetOpenState() != OpenState::Running || (AdapterStatus() & AdapterStatusBit::TxQueueFull) ||
        m_sendRing.Empty())
        return 0;
    lock.unlock();
    std::array<char, kMaxFrameLineBytes> line{};
    size_t n = 0;
    char c = 0;
    while (m_sendRing.Pop(c) && c != kCR) {
        if (n < line.size()) line[n++] = c;
    }
    return PadLine(std::span<const char>(line.data(), n), out);
}

void AdapterLink::OnDeviceGone() {
    Lock lock(m_slotLock);
    if (m_command == CommandState::Queued || m_command == CommandState::Written ||
        m_command == CommandState::Collecting) {
        m_command = CommandState::WriteFailed;
        m_slotChanged.notify_all();
    }
}

void AdapterLink::WaitForWriterWork(const std::atomic<bool>& run) {
    Lock lock(m_writerLock);
    m_writerCv.wait(lock, [&] { return m_writerWake || !run.load(); });
    m_writerWake = false;
}

void AdapterLink::WakeWriter() {
    {
        std::lock_guard<std::mutex> lock(m_writerLock);
        m_writerWake = true;
    }
    m_writerCv.notify_one();
}

// ---------------------------------------------------------------- reader thread

void AdapterLink::StartReceiving() {
    Lock lock(m_slotLock);
    m_atLineStart = true;
    m_incomingLength = 0;
    m_incomingTooLong = false;
}

void AdapterLink::OnReceived(std::span<const char> bytes) {
    Lock lock(m_slotLock);
    for (char c : bytes) ClassifyRxByte(c);
}

void AdapterLink::EndReplyLocked(char c) {
    m_atLineStart = true;
    m_command = c == kCR ? CommandState::AnsweredCr : CommandState::AnsweredBel;
    m_slotChanged.notify_all();
}

void AdapterLink::ClassifyRxByte(char c) {
    const bool ends = c == kCR || c == kBEL;
    if (m_command == CommandState::Written && m_atLineStart) {
        if (m_expected == kCR) {
            if (ends) {
                m_reply[0] = c;
                m_replyLength = 1;
                EndReplyLocked(c);
                return;
            }
        } else if (c == m_expected) {
            m_reply[0] = c;
            m_replyLength = 1;
            m_command = CommandState::Collecting;
            m_atLineStart = false;
            return;
        } else if (ends && AnswersWithLoneCr(m_expected)) {
            m_reply[0] = c;
            m_replyLength = 1;
            EndReplyLocked(c);
            return;
        }
    } else if (m_command == CommandState::Collecting) {
        m_reply[m_replyLength] = c;
        if (m_replyLength < kReplyBytes - 1) ++m_replyLength;
        if (ends) EndReplyLocked(c);
        return;
    }
    TakeTrafficByte(c);
}

void AdapterLink::TakeTrafficByte(char c) {
    if (GetOpenState() >= OpenState::Recovering) m_lastReceive.store(LinkClock());
    if (c == kBEL) {
        // The adapter refused something; the line so far is worthless.
        m_belSeen.store(true);
        m_atLineStart = true;
        m_incomingLength = 0;
        m_incomingTooLong = false;
        return;
    }
    m_atLineStart = c == kCR;
    if (c != kCR) {
        if (m_incomingLength < m_incoming.size()) {
            m_incoming[m_incomingLength++] = c;
        } else {
            m_incomingTooLong = true;  // longer than any frame line: dropped at its end
        }
        return;
    }
    if (!m_incomingTooLong) {
        m_incoming[std::min(m_incomingLength, m_incoming.size() - 1)] = kCR;
        const size_t n = std::min(m_incomingLength + 1, m_incoming.size());
        // A full ring keeps what it holds: the new line is dropped whole, never spliced.
        if (!m_receiveRing.Push(std::span<const char>(m_incoming.data(), n))) m_droppedLines.fetch_add(1);
    }
    m_incomingLength = 0;
    m_incomingTooLong = false;
}

// ---------------------------------------------------------------- supervision (timer thread)

void AdapterLink::AdapterPoll() {
    std::lock_guard<std::mutex> pollLock(m_pollLock);
    const uint32_t now = LinkClock();
    const OpenState open = GetOpenState();
    Lock lock(m_slotLock);
    if (open < OpenState::Recovering) {
        m_lastReceive.store(now);
        m_lastStatusPoll = now;
        if (open <= OpenState::Closed) {
            if (m_command == CommandState::WriteFailed) {
                m_command = CommandState::Idle;
                m_errorLatch.store(kErrorLatched);
            }
            m_slotChanged.notify_all();
            return;
        }
    } else if (Elapsed(now, m_lastReceive.load(), kSilenceMs) || m_belSeen.load()) {
        m_lastReceive.store(now);
        m_recoveryFlags |= RecoveryFlags::PollDue;
    } else if (Elapsed(now, m_lastStatusPoll, kStatusPollMs)) {
        m_recoveryFlags |= RecoveryFlags::PollDue;
    }
    const int result = AdapterRecover();
    if (result == 1) m_errorLatch.store(0);
    if (result == -1) m_errorLatch.store(kErrorLatched);
    // Waiting requesters look at the clock again.
    m_slotChanged.notify_all();
}

void AdapterLink::SendRecoveryCommandLocked(std::string_view text, uint32_t flag) {
    QueueCommandLocked(text);
    m_sendTime = LinkClock();
    m_retries = kRecoveryRetries;
    m_recoveryFlags |= flag;
    WakeWriter();
}

int AdapterLink::AdapterRecover() {
    const OpenState open = GetOpenState();
    if (m_command == CommandState::WriteFailed) {
        m_recoveryFlags = 0;
        m_command = CommandState::Idle;
        return -1;
    }
    if (m_recoveryFlags == 0) return 0;

    if (m_recoveryFlags & RecoveryFlags::OpenSent) {
        if (!IsAnswered(m_command)) return CheckReplyTimeout();
        if (open < OpenState::Recovering) {
            m_recoveryFlags = 0;
            m_command = CommandState::Idle;
            return 1;
        }
        SetOpenState(OpenState::Running);
        m_recoveryFlags = RecoveryFlags::PollDue;
        m_command = CommandState::Idle;
        WakeWriter();
    }

    if (m_recoveryFlags & RecoveryFlags::CloseSent) {
        if (!IsAnswered(m_command)) {
            if (CheckReplyTimeout() != -1) return 0;
            if (open < OpenState::Recovering) return -1;
            m_recoveryFlags = 0;  // the channel is reopened all the same
        } else if (open < OpenState::Recovering) {
            m_recoveryFlags = 0;
            m_command = CommandState::Idle;
            return 1;
        }
        SendRecoveryCommandLocked(kOpenCommand, RecoveryFlags::OpenSent);
        return 0;
    }

    if (m_recoveryFlags & RecoveryFlags::StatusSent) {
        if (m_command == CommandState::AnsweredCr) {
            m_belSeen.store(false);
            const int high = m_replyLength > 1 ? HexDigit(m_reply[1]) : -1;
            const int low = m_replyLength > 2 ? HexDigit(m_reply[2]) : -1;
            if (high < 0 || low < 0) {
                if (m_retries < kRecoveryRetries) ++m_retries;
                return RetryCommand();
            }
            if (m_replyLength < 4 || m_reply[3] != kCR) return RetryCommand();
            const auto status = static_cast<uint32_t>(high << 4 | low);
            m_status.store(status);
            if (open <= OpenState::SettingUp) {
                m_recoveryFlags = 0;
                m_command = CommandState::Idle;
                return 0;
            }
            if (status & (AdapterStatusBit::BusError | AdapterStatusBit::TxQueueFull)) {
                SetOpenState(OpenState::Recovering);
                SendRecoveryCommandLocked(kCloseCommand, RecoveryFlags::CloseSent);
                return 0;
            }
            m_recoveryFlags = 0;
            m_command = CommandState::Idle;
            WakeWriter();  // queued lines may flow again
            return 1;
        }
        if (m_command == CommandState::AnsweredBel) {
            if (open < OpenState::Recovering) {
                m_belSeen.store(false);
                m_recoveryFlags = 0;
                m_command = CommandState::Idle;
                return 0;
            }
            // A refusal is tried again without using up a try.
            if (m_retries < kRecoveryRetries) ++m_retries;
            return RetryCommand();
        }
        return CheckReplyTimeout();
    }

    if (m_recoveryFlags & RecoveryFlags::PollDue) {
        if (m_command != CommandState::Idle) return 0;
        if (open < OpenState::Recovering) {
            m_recoveryFlags = 0;
            return 0;
        }
        m_lastStatusPoll = LinkClock();
        SendRecoveryCommandLocked(kStatusCommand, RecoveryFlags::StatusSent);
    }
    return 0;
}

int AdapterLink::CheckReplyTimeout() {
    if (!Elapsed(LinkClock(), m_sendTime, kRetryTimeoutMs)) return 0;
    // Every unanswered try counts, so a silent adapter ends in the latch.
    return RetryCommand();
}

int AdapterLink::RetryCommand() {
    if (m_retries > 0) {
        --m_retries;
        m_sendTime = LinkClock();
        m_command = CommandState::Queued;
        WakeWriter();
        return 0;
    }
    m_belSeen.store(false);
    m_recoveryFlags = 0;
    m_command = CommandState::Idle;
    return -1;
}

// ---------------------------------------------------------------- closing

void AdapterLink::Reset() {
    Lock lock(m_slotLock);
    m_belSeen.store(false);
    m_sendRing.Reset();
    m_receiveRing.Reset();
    m_status.store(0);
    m_recoveryFlags = 0;
    m_decodeLength = 0;
    m_incomingLength = 0;
    m_incomingTooLong = false;
    m_atLineStart = true;
    m_command = CommandState::Idle;
    m_errorLatch.store(0);
    m_slotChanged.notify_all();
}

}  // namespace corvlink
