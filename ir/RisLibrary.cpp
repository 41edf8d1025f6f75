/*
 * Exposes the RIS_ conversions between IR code text and SIF bytes on top of CIrCode and CSifCodec.
 * Pointer forms build their span through Bytes; vector forms forward their data and size to the
 * pointer forms.
 */
#include "RisLibrary.h"

#include "IrCode.h"
#include "SifCodec.h"

#include <span>

namespace {

std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t length) {
    // A null pointer is an empty SIF whatever length it claims.
    return data ? std::span<const std::uint8_t>(data, length) : std::span<const std::uint8_t>();
}

} // namespace

bool RIS_IsIRvalid(std::string_view text) {
    return CIrCode::FromText(text).has_value();
}

bool RIS_IR2SIF(std::string_view text, std::vector<std::uint8_t>& sif) {
    // Clearing first leaves sif empty on every false answer.
    sif.clear();
    const std::optional<CIrCode> code = CIrCode::FromText(text);
    if (!code)
        return false;
    sif = CSifCodec::Encode(*code);
    // An empty encoding also counts as failure.
    return !sif.empty();
}

bool RIS_IsSIFvalid(const std::uint8_t* data, std::size_t length) {
    return CSifCodec::Decode(Bytes(data, length)).has_value();
}

bool RIS_IsSIFvalid(const std::vector<std::uint8_t>& sif) {
    return RIS_IsSIFvalid(sif.data(), sif.size());
}

std::string RIS_SIF2IR(const std::uint8_t* data, std::size_t length) {
    const std::optional<CIrCode> code = CSifCodec::Decode(Bytes(data, length));
    // An invalid SIF yields an empty string rather than an error.
    return code ? code->ToText() : std::string();
}

std::string RIS_SIF2IR(const std::vector<std::uint8_t>& sif) {
    return RIS_SIF2IR(sif.data(), sif.size());
}
