/*
 * Checks a downloaded device binary in two stages: CheckFrame tests the outer frame on the raw
 * bytes, and only a file that passes is handed to the full decoder, whose result is discarded.
 * Each refusal comes back as protocol error text; an empty string means the file passes.
 */
#include "RemoteBinaryCheck.h"

#include "DeviceBinaryDecoder.h"
#include "DeviceBinaryError.h"
#include "DeviceBinaryFormat.h"
#include "LinkProtocol.h"

#include <algorithm>
#include <zlib.h>

namespace {

using Format = CDeviceBinaryFormat;
using P = CLinkProtocol;

} // namespace

std::string CRemoteBinaryCheck::CheckFrame(const std::vector<std::uint8_t>& file) {
    if (file.size() < Format::HeaderSize + Format::TrailerSize ||
        !std::equal(Format::Magic.begin(), Format::Magic.end(), file.begin()))
        return P::ErrorText(P::BinaryInvalid, "Not a configuration file");
    if (file[4] != Format::VersionMajor)
        return P::ErrorText(P::BinaryInvalid, "Configuration version not supported");
    // The 32-bit length stored at offset 8 must equal the whole file size, trailer included.
    if (P::GetU32(file.data() + 8) != file.size())
        return P::ErrorText(P::BinaryInvalid, "Configuration length does not match");
    const std::size_t body = file.size() - Format::TrailerSize;
    // zlib CRC-32 over everything before the trailer, compared with the value stored at the
    // trailer's start.
    const auto crc = static_cast<std::uint32_t>(crc32(0L, file.data(), static_cast<uInt>(body)));
    if (crc != P::GetU32(file.data() + body))
        return P::ErrorText(P::BinaryCrc, "Configuration CRC does not match");
    return {};
}

std::string CRemoteBinaryCheck::Check(const std::vector<std::uint8_t>& file) {
    std::string error = CheckFrame(file);
    if (!error.empty())
        return error;
    try {
        // Only whether the sections decode matters here; exceptions of any type other than
        // CDeviceBinaryError pass out of Check.
        CDeviceBinaryDecoder::Decode(file.data(), file.size());
    } catch (const CDeviceBinaryError& refusal) {
        return P::ErrorText(P::BinaryInvalid,
                            std::string("Configuration unreadable: ") + refusal.what());
    }
    return {};
}
