/*
 * Holds a fixed table of the nine operation kinds, with each one's name, dialog title and poll
 * period, and builds titles and first texts from it. Saves and the emulator get wording of their
 * own.
 */
#include "ProgressType.h"

#include <array>

namespace {

// Transfers poll slowly: their progress comes from the remote, one answer at a time.
constexpr std::array<CProgressType::Info, 9> Types = {{
    {CProgressType::PROG_DOWNLOAD, "PROG_DOWNLOAD", "Download Process", 500},
    {CProgressType::PROG_UPLOAD, "PROG_UPLOAD", "Uploading configuration", 500},
    {CProgressType::PROG_LOAD, "PROG_LOAD", "Loading configuration", 50},
    {CProgressType::PROG_SAVE, "PROG_SAVE", "Saving configuration", 50},
    {CProgressType::PROG_REVERT, "PROG_REVERT", "Reverting to factory default", 500},
    {CProgressType::PROG_IMPORT, "PROG_IMPORT", "Importing configuration...", 50},
    {CProgressType::PROG_SIMULATE, "PROG_SIMULATE", "Starting Up Tessaro Simulator", 50},
    {CProgressType::PROG_GALLERY_IMPORT, "PROG_GALLERY_IMPORT", "Importing gallery database...",
     50},
    {CProgressType::PROG_IR_IMPORT, "PROG_IR_IMPORT", "Importing IR codes...", 50},
}};

} // namespace

const CProgressType::Info* CProgressType::Find(int value) {
    // The table is indexed by the enum value, so its order must follow the enum: -1 or 9 give
    // null, while PROG_SAVE (3) gives the fourth entry.
    if (value < 0 || value >= static_cast<int>(Types.size()))
        return nullptr;
    return &Types[static_cast<std::size_t>(value)];
}

std::string CProgressType::Title(Type type, bool savePacksFile) {
    // Only a save that packs no file changes title; every other type ignores the flag.
    if (type == PROG_SAVE && !savePacksFile)
        return "Generating configuration";
    const Info* info = Find(type);
    return info ? info->title : std::string();
}

std::string CProgressType::FirstText(Type type, const std::string& fileName) {
    if (type == PROG_SAVE)
        return "Saving " + fileName + "...";
    if (type == PROG_SIMULATE)
        return "Preparing for simulation";
    return Title(type);
}
