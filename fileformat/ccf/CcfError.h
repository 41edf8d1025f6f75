#pragma once

#include <stdexcept>
#include <string>

// Why a CCF file was refused. Thrown inside the CCF reading classes only; their public
// operations answer the text.
class CCcfError : public std::runtime_error {
public:
    explicit CCcfError(const std::string& reason) : std::runtime_error(reason) {}
};
