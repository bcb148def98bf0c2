#pragma once
/// The filter of a variable: a queue of the raw values received between two machine ticks and a
/// moving average over a window of up to 1000 samples, one sample every 10 ms of machine clock.
/// Each step costs a constant amount of work (a running sum over a ring).
/// Plain value type; user-interface thread like its variable.

#include <array>
#include <cstdint>
#include <optional>

class VariableFilter {
public:
    static constexpr uint32_t kMaxWindow = 1000;
    static constexpr uint32_t kSampleIntervalMs = 10;

    /// A new connection: empty window and queue; the next sample is due at once.
    void Reset(uint32_t clock);
    /// Empties the window (the queue stays).
    void ClearWindow();

    /// Queues a received value; when the queue is full the oldest value gives way.
    void Enqueue(uint16_t value);
    std::optional<uint16_t> Dequeue();

    /// True when a sample is due; the sample time then advances by whole intervals.
    bool SampleDue(uint32_t clock);
    /// Puts one sample into a window of `length` samples (1 to 1000) and answers the average.
    uint32_t AddSample(uint16_t sample, uint32_t length);

private:
    static constexpr size_t kQueueSize = 256;

    std::array<uint16_t, kMaxWindow> m_history{};
    std::array<uint16_t, kQueueSize> m_queue{};
    uint32_t m_count = 0;
    uint32_t m_sum = 0;
    uint32_t m_writePosition = 0;
    uint32_t m_lastSampleTime = 0;
    uint8_t m_queueRead = 0;
    uint8_t m_queueWrite = 0;
};
