/*
 * Buffers received values in a ring queue and averages samples over a sliding window, whose
 * running sum covers the last m_count entries of the history.
 */
#include "dataitems/variable_filter.h"

#include <algorithm>

void VariableFilter::Reset(uint32_t clock) {
    ClearWindow();
    // Unsigned arithmetic makes the elapsed time exactly 10 at this clock, even when the clock is
    // 0.
    m_lastSampleTime = clock - kSampleIntervalMs;
    m_queueRead = 0;
    m_queueWrite = 0;
}

void VariableFilter::ClearWindow() {
    m_sum = 0;
    m_count = 0;
}

void VariableFilter::Enqueue(uint16_t value) {
    m_queue[m_queueWrite] = value;
    ++m_queueWrite;  // wraps at 256
    // A full ring would read as empty: drop the oldest value instead.
    if (m_queueWrite == m_queueRead) ++m_queueRead;
}

std::optional<uint16_t> VariableFilter::Dequeue() {
    if (m_queueRead == m_queueWrite) return std::nullopt;
    const uint16_t value = m_queue[m_queueRead];
    ++m_queueRead;
    return value;
}

bool VariableFilter::SampleDue(uint32_t clock) {
    const uint32_t elapsed = clock - m_lastSampleTime;
    if (elapsed < kSampleIntervalMs) return false;
    // After 37 ms the time advances by 30, so the remaining 7 ms count toward the next sample.
    m_lastSampleTime += elapsed - elapsed % kSampleIntervalMs;
    return true;
}

uint32_t VariableFilter::AddSample(uint16_t sample, uint32_t length) {
    length = std::clamp<uint32_t>(length, 1, kMaxWindow);
    auto back = [this](uint32_t n) { return (m_writePosition + kMaxWindow - n) % kMaxWindow; };
    while (m_count > length) {
        m_sum -= m_history[back(m_count)];
        --m_count;
    }
    if (m_count < length) {
        ++m_count;
    } else {
        // The oldest sample must leave the sum before the write below: at length 1000 its slot is
        // the one overwritten. With length 2, samples 10, 20, 40 average 10, 15, 30.
        m_sum -= m_history[back(length)];
    }
    m_history[m_writePosition] = sample;
    m_writePosition = (m_writePosition + 1) % kMaxWindow;
    m_sum += sample;
    return m_sum / m_count;
}
