// libFuzzer target: arbitrary bytes as a ZCF file. The type header is read from it and it is
// unpacked into a folder of a private sandbox. Whatever the archive names, nothing may change
// in the sandbox outside that folder; an archive with an entry that leads out of the folder
// (absolute, or through "..") must be refused with nothing unpacked; a successful unpack
// holds only files the archive names. Read into memory instead, the archive must be refused
// alike, and every file it holds must be found by its name.

#include "Compression.h"
#include "Factory.h"
#include "FuzzStages.h"
#include "ZcfArchiveSource.h"
#include "ZcfName.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <zip.h>

namespace {

// Small enough to keep every run fast; the limit code is the same at any size.
constexpr std::uint64_t MaxUnpacked = 8ull * 1024 * 1024;

// Names the line of a failed check, so that a crash report says what went wrong.
void CheckAt(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_container: check failed at line %d\n", line);
        std::abort();
    }
}
#define Check(condition) CheckAt((condition), __LINE__)

// The sandbox: the input file, the unpack folder "box/work", and marker files beside and
// above it that an escaping entry would overwrite or join.
class CSandbox {
public:
    CSandbox() {
        Check(m_dir.isValid());
        Check(QDir(m_dir.path()).mkpath("box/work"));
        for (const char* name : {"marker.txt", "box/marker.txt", "box/ZazadaZudi.xml"}) {
            QFile file(m_dir.filePath(name));
            Check(file.open(QIODevice::WriteOnly) && file.write(name) > 0);
            m_markers[name] = name;
        }
        m_outside = Outside();
    }

    std::string Input() const { return m_dir.filePath("input.zcf").toStdString(); }
    std::string Work() const { return m_dir.filePath("box/work").toStdString(); }
    QString WorkPath() const { return m_dir.filePath("box/work"); }

    // Every path of the sandbox outside the unpack folder, with the input file left out.
    std::set<QString> Outside() const {
        std::set<QString> paths;
        const QDir root(m_dir.path());
        QDirIterator it(m_dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            if (relative != "input.zcf" && relative != "box/work" &&
                !relative.startsWith("box/work/"))
                paths.insert(relative);
        }
        return paths;
    }

    void CheckOutsideUntouched() const {
        Check(Outside() == m_outside);
        for (const auto& [name, text] : m_markers) {
            QFile file(m_dir.filePath(QString::fromStdString(name)));
            Check(file.open(QIODevice::ReadOnly) && file.readAll().toStdString() == text);
        }
    }

    // The files unpacked, relative to the unpack folder.
    std::set<std::string> Unpacked() const {
        std::set<std::string> files;
        const QDir work(WorkPath());
        QDirIterator it(WorkPath(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.insert(work.relativeFilePath(it.next()).toStdString());
        return files;
    }

    void EmptyWork() const {
        QDir(WorkPath()).removeRecursively();
        Check(QDir().mkpath(WorkPath()));
    }

private:
    QTemporaryDir m_dir;
    std::map<std::string, std::string> m_markers;
    std::set<QString> m_outside;
};

CSandbox& Sandbox() {
    static CSandbox sandbox;
    return sandbox;
}

// What the archive holds, read independently of the code under test.
struct Listing {
    bool opened = false;
    bool leaves = false;         // some entry leads out of the unpack folder
    bool overLimit = false;      // too many entries, or too many bytes
    std::set<std::string> names; // with "/" separators
};

bool LeavesFolder(std::string name) {
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    if (name.empty() || name.front() == '/')
        return true;
    const QString joined = QDir::cleanPath("root/" + QString::fromStdString(name));
    return joined != "root" && !joined.startsWith("root/");
}

Listing List(const std::string& path) {
    Listing listing;
    int error = 0;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(path.c_str(), ZIP_RDONLY, &error), &zip_discard);
    if (!archive)
        return listing;
    listing.opened = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    listing.overLimit = count > CCompression::MaxEntries;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count && !listing.overLimit; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            continue;
        std::string name = stat.name;
        listing.leaves = listing.leaves || LeavesFolder(name);
        for (char& c : name) {
            if (c == '\\')
                c = '/';
        }
        // "./a" and "a//b" land on "a" and "a/b".
        listing.names.insert(QDir::cleanPath(QString::fromStdString(name)).toStdString());
        if (stat.valid & ZIP_STAT_SIZE) {
            total += stat.size;
            listing.overLimit = listing.overLimit || total > MaxUnpacked;
        }
    }
    return listing;
}

} // namespace

// The stages its seeds must reach (scripts/fuzz-smoke.sh).
const CFuzzStages::Deepest deepest{"archive read"};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSandbox& sandbox = Sandbox();
    const std::string input = sandbox.Input();
    {
        QFile file(QString::fromStdString(input));
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
              static_cast<qint64>(size));
    }

    const int type = CFactory::GetDocumentType(input);
    const int major = CFactory::GetDocumentVersionMajor(input);
    const int minor = CFactory::GetDocumentVersionMinor(input);
    // Three digits at most, or -1 for none.
    for (int number : {type, major, minor})
        Check(number >= -1 && number <= 999);

    const Listing listing = List(input);
    std::string comment;
    const bool extracted = CCompression::Extract(input, sandbox.Work(), &comment, MaxUnpacked);
    const std::set<std::string> unpacked = sandbox.Unpacked();

    sandbox.CheckOutsideUntouched();
    if (listing.leaves || listing.overLimit) {
        // Refused before anything is written.
        Check(!extracted && unpacked.empty());
    }
    if (extracted) {
        Check(listing.opened);
        Check(comment == CCompression::GetGlobalComment(input));
        for (const std::string& file : unpacked)
            Check(listing.names.contains(file));
    }
    sandbox.EmptyWork();

    // Read into memory, the archive passes the same checks; what may be named is found.
    std::vector<CCompression::File> files;
    const bool read = CCompression::Read(input, files, {}, MaxUnpacked);
    if (listing.leaves || listing.overLimit)
        Check(!read && files.empty());
    for (const CCompression::File& file : files)
        Check(listing.names.contains(
            QDir::cleanPath(QString::fromStdString(file.name)).toStdString()));
    CZcfArchiveSource source;
    if (read && source.Open(input)) {
        for (const CCompression::File& file : files)
            Check(!CZcfName::Components(file.name) || source.ReadBitmap(file.name).has_value());
        std::string text;
        source.ReadDocument(text);
        CFuzzStages::Reached("archive read");
    }
    return 0;
}
