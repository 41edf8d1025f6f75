#pragma once

#include "IrCodeRows.h"

#include <gtest/gtest.h>

// A larger IR code database of invented device types, brands and code sets whose functions
// carry codes of the project's own IR code generator (RC5 and RC6 system addresses of common
// device kinds, RC6 mode 6A, RC-MM) and a few NEC codes: nine device types, brands shared
// between them, code sets shared between brands. Published ids start at the model's defaults
// (device type 2, brand 3, code set 14); internal keys differ from them. Made up for tests:
// no real device answers these codes.
CIrCodeRows GeneratedIrRows();
