#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the virtual remote does to the bytes on its line, both ways: drops or damages every
// Nth byte (counted over both directions, so runs are repeatable), cuts the line after a
// number of bytes, and holds each byte back until a real line of the given speed would have
// carried it (ten bits per byte, each direction on its own, as on a full-duplex line).
class CLineShaper {
public:
    struct Options {
        std::size_t dropEvery = 0;
        std::size_t corruptEvery = 0;
        std::size_t disconnectAfter = 0;
        int baud = 0;
    };

    explicit CLineShaper(const Options& options) : m_options(options) {}

    // Shapes bytes read from the line in place (dropped bytes are removed); waits until they
    // would have arrived. False once the line is to be cut.
    bool Incoming(std::vector<std::uint8_t>& bytes);
    // The same for bytes about to be written; waits until the line is free for them.
    bool Outgoing(std::vector<std::uint8_t>& bytes);

    std::size_t GetLineBytes() const { return m_count; }
    bool IsCut() const { return m_cut; }

private:
    using Clock = std::chrono::steady_clock;

    void Damage(std::vector<std::uint8_t>& bytes);
    void Pace(Clock::time_point& next, std::size_t bytes) const;

    Options m_options;
    std::size_t m_count = 0;
    bool m_cut = false;
    Clock::time_point m_nextIn{};
    Clock::time_point m_nextOut{};
};
