#pragma once

#include "DateTimeCommands.h"

#include <chrono>

// The timing of a transfer that ends by setting the remote's clock: how long the remote
// needs to restart on its new configuration before it takes commands again, and the clock
// whose time it is given. Tests shorten the one and fix the other.
struct CTransferTiming {
    std::chrono::milliseconds settle{8000};
    CDateTimeCommands::Clock clock;
};
