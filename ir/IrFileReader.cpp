#include "IrFileReader.h"

#include "FlipperReader.h"
#include "IrdbCsvReader.h"
#include "KeymapReader.h"
#include "LircReader.h"
#include "RawHexListReader.h"
#include "TextFormat.h"

#include <filesystem>
#include <fstream>

CIrFileReader::Form CIrFileReader::Detect(std::string_view text, std::string_view fileName) {
    // The first recogniser that answers wins, so the order matters. A Flipper or LIRC text whose
    // name ends in ".toml" is still read in its own form, and comma-separated rows are tried
    // before raw hex lists.
    if (CFlipperReader::Recognises(text))
        return Form::Flipper;
    if (CLircReader::Recognises(text))
        return Form::Lirc;
    const bool toml = fileName.size() >= 5 && fileName.substr(fileName.size() - 5) == ".toml";
    if (toml || CKeymapReader::Recognises(text))
        return Form::Keymap;
    if (CIrdbCsvReader::Recognises(text))
        return Form::IrdbCsv;
    if (CRawHexListReader::Recognises(text))
        return Form::RawHexList;
    return Form::Unknown;
}

std::string CIrFileReader::RemoteName(const std::string& fileName) {
    const std::filesystem::path path(fileName);
    // The stem drops the folder and only the last extension, so "/codes/tv.remote.conf" gives
    // "tv.remote".
    const std::string stem = path.stem().string();
    return stem.empty() ? path.filename().string() : stem;
}

CIrFileCodes CIrFileReader::ReadText(std::string_view text, const std::string& fileName) {
    CIrFileCodes codes;
    const std::string remote = RemoteName(fileName);
    switch (Detect(text, fileName)) {
    case Form::Flipper:
        CFlipperReader::Read(text, remote, codes);
        break;
    case Form::Lirc:
        CLircReader::Read(text, codes, remote);
        break;
    case Form::Keymap:
        // The keymap reader is the one form given no remote name.
        CKeymapReader::Read(text, codes);
        break;
    case Form::IrdbCsv:
        CIrdbCsvReader::Read(text, remote, codes);
        break;
    case Form::RawHexList:
        CRawHexListReader::Read(text, remote, codes);
        break;
    case Form::Unknown:
        codes.Fail(0, "not a file of IR codes in a known form (LIRC, keymap, Flipper, "
                      "comma-separated protocol rows or raw hex codes)");
        break;
    }
    return codes;
}

CIrFileCodes CIrFileReader::ReadFile(const std::string& path) {
    CIrFileCodes codes;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        codes.Fail(0, error ? error.message() : "not a regular file");
        return codes;
    }
    // The size is known before anything is read, so an oversized file is refused without
    // allocating a buffer for it.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > MaxFileBytes) {
        codes.Fail(0, error ? error.message()
                      : size == 0
                          ? "the file is empty"
                          : CTextFormat::Printf("the file is larger than %ju bytes", MaxFileBytes));
        return codes;
    }
    std::ifstream file(path, std::ios::binary);
    // The buffer holds exactly size bytes, and a read that delivers fewer fails and is reported as
    // unreadable.
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(size))) {
        codes.Fail(0, "the file cannot be read");
        return codes;
    }
    return ReadText(text, path);
}
