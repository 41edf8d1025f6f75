#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The IR code conversions under the names the IR code dialog and the learning worker call.
// Memory is owned by the caller's containers: the SIF comes back in a vector and the text in
// a string, so nothing has to be freed by hand. A caller that must hand the bytes to the
// device link makes its own copy of the vector.

// True when text is a valid IR code: the strict hex text form (CIrText) with words that pass
// every check of CIrCode.
bool RIS_IsIRvalid(std::string_view text);

// Converts a valid text into its SIF bytes. Answers true with a non-empty sif; on failure sif
// is left empty and the answer is false.
bool RIS_IR2SIF(std::string_view text, std::vector<std::uint8_t>& sif);

// True when the bytes are a valid SIF (layout, checksum and a valid code inside).
bool RIS_IsSIFvalid(const std::uint8_t* data, std::size_t length);
bool RIS_IsSIFvalid(const std::vector<std::uint8_t>& sif);

// The canonical text of a SIF, or an empty string when the bytes are not a valid SIF.
std::string RIS_SIF2IR(const std::uint8_t* data, std::size_t length);
std::string RIS_SIF2IR(const std::vector<std::uint8_t>& sif);
