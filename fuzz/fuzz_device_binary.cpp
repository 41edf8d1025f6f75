// libFuzzer target: arbitrary bytes as the remote's device binary, read into a fresh document.
// The first byte chooses the mode: when odd, the rest gets its length field and CRC-32 made
// right before reading, so that mutations reach the sections behind the checksum; when even,
// the rest is read as it is. A refused binary leaves no folders. An accepted one must give a
// consistent tree (every alias target in the tree and counted exactly, every pooled picture
// counted by the widgets using it), must translate back into a binary, and that binary must
// read and translate into the very same bytes again.

#include "AppContext.h"
#include "DeviceBinaryReader.h"
#include "DeviceBinaryWriter.h"
#include "DocVorn.h"
#include "FuzzStages.h"
#include "ScriptedPrompt.h"
#include "TreeCensus.h"
#include "ZcfDocumentIO.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <zlib.h>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void Reseal(std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 16)
        return;
    const auto put = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(bytes.size()));
    put(bytes.size() - 4,
        static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size() - 4))));
}

// Reads bytes the writer made; they must be accepted and give the same bytes once more.
void CheckFixedPoint(CAppContext& app, const std::vector<std::uint8_t>& bytes) {
    CDocVorn again(app);
    bool advanced = false;
    Check(CDeviceBinaryReader().Decode(bytes.data(), bytes.size(), again, &advanced));
    std::vector<std::uint8_t> same;
    Check(CDeviceBinaryWriter().Encode(again, advanced, same));
    Check(same == bytes);
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"written back"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1)
        Reseal(bytes);
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    bool advanced = false;
    if (!CDeviceBinaryReader().Decode(bytes.data(), bytes.size(), document, &advanced)) {
        Check(document.GetNrOfFolders() == 0);
        return 0;
    }
    CTreeCensus::Check(document, CTreeCensus::Aliases::NeedTargets);
    std::vector<std::uint8_t> written;
    Check(CDeviceBinaryWriter().Encode(document, advanced, written));
    CheckFixedPoint(app, written);
    CFuzzStages::Reached("written back");
    return 0;
}
