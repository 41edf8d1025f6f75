#pragma once

class CRegistry;

// The battery level, in percent, below which a download asks the user before it starts: a
// remote that goes flat while it writes its new configuration is left without one. A level
// below 1 is refused outright (the remote cannot take a transfer at all), so the question
// covers the levels from 1 up to the setting; 0 turns the question off.
class CLowBatterySetting {
public:
    static constexpr const char* Name = "Low Battery Level";
    static constexpr int DefaultPercent = 20;
    static constexpr int MinPercent = 0;
    static constexpr int MaxPercent = 100;

    // The stored level, held to 0..100; the default when none is stored or registry is null.
    static int Read(const CRegistry* registry);
};
