/*
 * Carries frames between attached nodes: Send only queues, and Deliver logs each frame and hands
 * it to the nodes other than its sender.
 */
#include "Tools/simulator/bus.h"

#include <algorithm>

namespace corvsim {

void Bus::Detach(BusNode& node) {
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), &node), m_nodes.end());
}

void Bus::Send(const BusNode& sender, const CanFrame& frame) {
    m_queue.push_back({&sender, frame});
}

void Bus::Deliver(Millis now) {
    while (!m_queue.empty()) {
        // Copied because the entry is popped before OnFrame runs, and OnFrame may queue more.
        const Pending p = m_queue.front();
        m_queue.pop_front();
        m_log.push_back({now, p.sender, p.frame});
        if (m_log.size() > kLogFrames) m_log.pop_front();
        for (BusNode* node : m_nodes) {
            if (node != p.sender) node->OnFrame(p.frame, now);
        }
    }
}

}  // namespace corvsim
