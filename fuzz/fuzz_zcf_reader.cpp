// libFuzzer target: arbitrary bytes as the configuration document of a ZCF file, read into a
// fresh document. Whatever the reader builds must be a consistent tree: every alias target
// is an object of the tree, every link count equals the number of aliases naming the
// object, every frame member stands on the frame's page, every pooled bitmap is counted
// exactly by the widgets that use it. Leaks and stale pointers are the sanitizers' part.

#include "AppContext.h"
#include "DocVorn.h"
#include "FuzzStages.h"
#include "ScriptedPrompt.h"
#include "TreeCensus.h"
#include "ZcfDocumentIO.h"
#include "ZcfReader.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The work folder, with two bitmaps the documents may name.
const std::string& WorkFolder() {
    static QTemporaryDir dir;
    static const std::string folder = [] {
        QDir(dir.path()).mkpath("Bitmaps");
        QImage one(3, 2, QImage::Format_RGB888);
        one.fill(Qt::gray);
        QImage two(2, 4, QImage::Format_RGB888);
        two.fill(Qt::darkGray);
        if (!one.save(dir.filePath("Bitmaps/Bitmap_id1.bmp"), "BMP") ||
            !two.save(dir.filePath("Bitmaps/Bitmap_id2.bmp"), "BMP"))
            std::abort();
        return dir.path().toStdString();
    }();
    return folder;
}

std::string WriteInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WorkFolder() + "/ZazadaZudi.xml";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file)
        std::abort();
    return path;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"document read"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(data, size);
    CScriptedPrompt prompt;
    CZcfDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn document{app};
    if (!CZcfReader().Read(path, WorkFolder(), document)) {
        Check(document.GetNrOfFolders() == 0);
        return 0;
    }
    CTreeCensus::Check(document, CTreeCensus::Aliases::MayLackTargets);
    CFuzzStages::Reached("document read");
    return 0;
}
