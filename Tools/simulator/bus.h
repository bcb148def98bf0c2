#pragma once
/// The simulated CAN bus: every frame one node sends reaches every other node, in the order
/// sent. Frames sent while others are being delivered are queued behind them, so a node may
/// answer from inside OnFrame. The bus keeps a log of recent frames for tests.
///
/// Single-threaded: the simulator's owner drives it (tests tick by tick, corvane-sim in real time).

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "Tools/simulator/can_frame.h"

namespace corvsim {

using Millis = uint64_t;

class Bus;

/// Anything on the bus: a machine, another PC, the adapter of the PC under test.
class BusNode {
public:
    virtual ~BusNode() = default;
    /// A frame from another node.
    virtual void OnFrame(const CanFrame& frame, Millis now) = 0;
    /// Once per simulated millisecond.
    virtual void Tick(Millis now) = 0;
};

struct LoggedFrame {
    Millis time;
    const BusNode* sender;
    CanFrame frame;
};

class Bus {
public:
    void Attach(BusNode& node) { m_nodes.push_back(&node); }
    void Detach(BusNode& node);
    /// Queues a frame; it reaches the other nodes at the next Deliver.
    void Send(const BusNode& sender, const CanFrame& frame);
    /// Delivers everything queued, including frames sent meanwhile.
    void Deliver(Millis now);

    /// The last frames carried (at most kLogFrames), oldest first.
    [[nodiscard]] const std::deque<LoggedFrame>& Log() const { return m_log; }
    static constexpr size_t kLogFrames = 20000;

private:
    struct Pending {
        const BusNode* sender;
        CanFrame frame;
    };
    std::vector<BusNode*> m_nodes;
    std::deque<Pending> m_queue;
    std::deque<LoggedFrame> m_log;
};

}  // namespace corvsim
