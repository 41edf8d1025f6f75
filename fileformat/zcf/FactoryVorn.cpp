#include "FactoryVorn.h"

#include "AppContext.h"
#include "AppPaths.h"
#include "Compression.h"
#include "DocVorn.h"
#include "Factory.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "InPlaceFile.h"
#include "Progress.h"
#include "StringEscape.h"
#include "TextFormat.h"
#include "TraceLog.h"
#include "Translator.h"
#include "WidgetFrame.h"
#include "ZcfArchiveSource.h"
#include "ZcfReader.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr const char* SectionTags[CFactoryQM250::NrOfSections] = {
    "Bitmaps", "ModuleExtDatas", "Actions", "ActionLists", "Strings",
    "Items",   "Keys",           "Pages",   "Modules",     "Roots"};

// Removes a file, a link or a whole folder; read-only files too.
void RemoveEntry(const QFileInfo& entry) {
    if (entry.isDir() && !entry.isSymLink()) {
        QDir(entry.absoluteFilePath()).removeRecursively();
        return;
    }
    QFile file(entry.absoluteFilePath());
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    file.remove();
}

constexpr QDir::Filters AllEntries =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Empties the work folder for a save, except for the plain writable files of its "Bitmaps"
// folder: those are overwritten in place by the bitmap files of the same name, which costs
// far less than deleting and creating thousands of files again. What this save does not
// write is removed by RemoveUnwrittenBitmaps.
//
// Answers why the folder could not be made (a read-only disk, say); empty when it is there.
std::string PrepareWorkFolder(const std::string& folder) {
    QDir dir(QString::fromStdString(folder));
    if (!dir.exists()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return error ? "cannot make " + folder + ": " + error.message() : std::string();
    }
    for (const QFileInfo& entry : dir.entryInfoList(AllEntries)) {
        if (entry.fileName() != "Bitmaps" || !entry.isDir() || entry.isSymLink()) {
            RemoveEntry(entry);
            continue;
        }
        for (const QFileInfo& file : QDir(entry.absoluteFilePath()).entryInfoList(AllEntries)) {
            if (!file.isFile() || file.isSymLink() || !file.isWritable())
                RemoveEntry(file);
        }
    }
    return {};
}

// Leaves in the bitmap folder only the files this save has written.
void RemoveUnwrittenBitmaps(const std::string& folder,
                            const std::map<std::string, const QByteArray*>& written) {
    for (const QFileInfo& entry : QDir(QString::fromStdString(folder)).entryInfoList(AllEntries)) {
        if (!written.contains(entry.fileName().toStdString()))
            RemoveEntry(entry);
    }
}

} // namespace

float CFactoryVorn::GetProgressValue() {
    return CProgress::Get();
}

void CFactoryVorn::ResetState() {
    m_workFolderError.clear();
    for (CTextBuffer& section : m_sections)
        section.Clear();
    m_nPageCounter = m_nStringCounter = m_nItemCounter = 1;
    m_nActionCounter = m_nActionListCounter = 1;
    m_nBitmapCounter = 0;
    m_bActionWritten = false;
    m_nSystemModuleId = m_nHomeId = m_nDeviceId = m_nTemplateModuleId = 0;
    m_bDeviceFound = m_bTemplateFound = false;
    m_bitmapMap.clear();
    m_writtenBitmaps.clear();
    m_encodedBitmaps.clear();
    m_modules.clear();
    m_pages.clear();
    m_itemsAndKeys.clear();
    m_moduleIds.clear();
    m_pageIds.clear();
    m_itemAndKeyIds.clear();
    m_prolog.clear();
}

bool CFactoryVorn::SaveArchitecture(CDocVorn* document, unsigned char compress,
                                    const std::string& fileName, bool forSimulator) {
    CProgress::Set(0);
    if (!document)
        return false;
    ResetState();
    m_pDocument = document;
    document->Trace("CFactoryVorn::SaveArchitecture");
    if (m_workFolder.empty())
        m_workFolder = CAppPaths::Folder(forSimulator ? "SIMULATOR" : "DATA");
    // The document and its bitmap files go into the work folder for those who read them
    // there (the translation of a download, the emulator, the recovery copy). A save into a
    // configuration file packs them straight from memory: nothing reads the folder after it,
    // and writing thousands of small files would cost more than the packing itself.
    m_bWriteWorkFolder = compress != 1;
    if (m_bWriteWorkFolder) {
        m_workFolderError = PrepareWorkFolder(m_workFolder);
        if (!m_workFolderError.empty())
            return false;
    }
    CProgress::Add(10);
    CProgress::Add(5);

    m_prolog = MakeXMLStream();
    if (m_bWriteWorkFolder)
        RemoveUnwrittenBitmaps(m_bitmapFolder, m_writtenBitmaps);
    CProgress::Add(2 * static_cast<int>(m_sections.size()));
    const bool written =
        !m_bWriteWorkFolder ||
        (WriteDocumentFile(m_workFolder + "/" + DocumentFileName) && m_workFolderError.empty());
    CProgress::Add(10);
    bool packed = true;
    if (written && compress == 1) {
        const std::string target = fileName.empty() ? document->GetFileName() : fileName;
        packed = CCompression::Compress(ArchiveEntries(), target, TypeHeader(*document));
    }
    CProgress::Set(100);
    return written && packed;
}

// The files of the save in the order a work folder is packed: the document, then the bitmap
// files by name.
std::vector<CCompression::Entry> CFactoryVorn::ArchiveEntries() const {
    std::vector<CCompression::Entry> entries;
    entries.reserve(m_writtenBitmaps.size() + 1);
    entries.push_back({DocumentFileName, DocumentPieces()});
    for (const auto& [name, bytes] : m_writtenBitmaps)
        entries.push_back(
            {"Bitmaps/" + name,
             {std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))}});
    return entries;
}

std::string CFactoryVorn::TypeHeader(const CDocVorn& document) {
    const CProductRecord& record = document.GetProductRecord();
    return CFactory::MakeTypeHeader(record.docType, record.versionMajor, record.versionMinor);
}

// The archive is read into memory and nothing is unpacked: nothing reads the files there
// after a load, and writing and removing thousands of small files cost more than reading the
// configuration itself.
bool CFactoryVorn::LoadArchitecture(CDocVorn* document) {
    if (!document)
        return false;
    document->Trace("CFactoryVorn::LoadArchitecture");
    CZcfArchiveSource source;
    if (!source.Open(document->GetFileName())) {
        if (CTraceLog* log = document->GetTraceLog())
            log->WriteError("cannot read the archive \"" + document->GetFileName() +
                            "\": " + CCompression::GetReadError());
        return false;
    }
    const bool loaded = CZcfReader().Read(source, *document);
    // The file keeps neither the sample texts of the system page nor the activity panel's
    // type; every load gives them back.
    if (loaded)
        document->LabelSystemPage();
    return loaded;
}

CTraceLog* CFactoryVorn::TranslationLog() const {
    if (m_log)
        return m_log;
    return m_pDocument ? m_pDocument->GetTraceLog() : nullptr;
}

bool CFactoryVorn::TranslateToCF(bool forSimulator) {
    const std::string folder = CAppPaths::Folder(forSimulator ? "SIMULATOR" : "DATA");
    return CTranslator::TranslateInWorkFolder(folder + "/zazadazudi.xml", folder + "/zazadazudi.cf",
                                              CTranslator::DocumentToBinary, TranslationLog());
}

bool CFactoryVorn::TranslateToXML() {
    const std::string folder = CAppPaths::Folder("DATA_UPLOAD");
    // Spelled as the reader looks for it after the folder is packed and opened.
    return CTranslator::TranslateInWorkFolder(folder + "/zazadazudi.bin",
                                              folder + "/" + DocumentFileName,
                                              CTranslator::BinaryToDocument, TranslationLog());
}

// The work folder is scratch space, emptied before each save: the document goes straight into
// a new file there. What must never be half-written is the packed configuration file.
bool CFactoryVorn::WriteDocumentFile(const std::string& path) {
    const std::string text = GetDocumentText();
    errno = 0;
    if (CInPlaceFile::Write(path, text.data(), text.size()))
        return true;
    m_workFolderError = "cannot write " + path + ": " + std::strerror(errno);
    return false;
}

// The document is kept in the parts it was written in (the prolog, then each section): a
// save packs them as they are, and a document of tens of megabytes is not copied again.
std::vector<std::string_view> CFactoryVorn::DocumentPieces() const {
    std::vector<std::string_view> pieces{m_prolog};
    for (const CTextBuffer& section : m_sections)
        pieces.push_back(section.View());
    return pieces;
}

std::string CFactoryVorn::GetDocumentText() const {
    const std::vector<std::string_view> pieces = DocumentPieces();
    std::size_t length = 0;
    for (std::string_view piece : pieces)
        length += piece.size();
    std::string text;
    text.reserve(length);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

std::string CFactoryVorn::MakeXMLStream() {
    m_pDocument->Trace("CFactoryVorn::MakeXMLStream");
    const bool advanced = m_pDocument->GetApp().IsAdvancedMode();
    std::string prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<!--written by Halvex Tessaro-->\n";
    prolog += advanced ? "<ConfigurationFile Mode=\"ADVANCED\" Version = \"2\">\n"
                       : "<ConfigurationFile Mode=\"STANDARD\" Version = \"2\">\n";
    for (int s = 0; s < SectionRoots; ++s) {
        CTextBuffer& section = m_sections[static_cast<std::size_t>(s)];
        section.Clear();
        ((section += "<") += SectionTags[s]) += ">\n";
    }
    GenerateJumps();
    CProgress::Add(10);
    m_bitmapFolder = m_workFolder + "/Bitmaps";
    if (m_bWriteWorkFolder)
        QDir().mkpath(QString::fromStdString(m_bitmapFolder));

    // The comment is the one text of the model that stands in the document unescaped: as
    // UTF-8 text with what XML cannot hold escaped, so every parser reads the same bytes.
    const std::string comments =
        "<UserComments>" +
        CStringEscape::XmlText(
            m_pDocument->GetSystemProperties().GetCCFSegHeader().GetVersionString()) +
        "</UserComments>";
    CProgress::Add(10);
    WriteModules();
    CProgress::Add(20);
    for (int s = 0; s < SectionRoots; ++s)
        ((m_sections[static_cast<std::size_t>(s)] += "</") += SectionTags[s]) += ">\n";
    CTextBuffer& roots = m_sections[SectionRoots];
    roots.Clear();
    (roots += WriteCFRoots()) += "</ConfigurationFile>\n";
    CProgress::Add(10);
    return prolog + comments;
}

void CFactoryVorn::GenerateJumps() {
    auto add = [](auto& list, auto& ids, const auto* object) {
        list.push_back(object);
        ids.emplace(object, static_cast<std::int32_t>(list.size()));
    };
    for (int f = 0; f < m_pDocument->GetNrOfFolders(); ++f) {
        const CFolder* folder = m_pDocument->GetFolder(f);
        if (!folder)
            continue;
        add(m_modules, m_moduleIds, folder);
        for (int k = 0; k < folder->GetNrOfHardkeys(); ++k) {
            const CHardkey* key = folder->GetHardkey(k);
            if (key && key->IsProgrammable())
                add(m_itemsAndKeys, m_itemAndKeyIds, static_cast<const void*>(key));
        }
        for (int p = 0; p < folder->GetNrOfFolders(); ++p) {
            auto* page = dynamic_cast<const CFolderPage*>(folder->GetFolder(p));
            if (!page)
                continue;
            add(m_pages, m_pageIds, page);
            for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
                if (const CWidget* widget = page->GetWidget(w))
                    add(m_itemsAndKeys, m_itemAndKeyIds, static_cast<const void*>(widget));
            }
            for (int fr = 0; fr < page->GetNrOfWidgetFrames(); ++fr)
                add(m_itemsAndKeys, m_itemAndKeyIds,
                    static_cast<const void*>(page->GetWidgetFrame(fr)));
        }
    }
}

std::string CFactoryVorn::WriteCFRoots() const {
    static const CProductRecord zt4700 = CProductRecord::ZT4700();
    const CProductRecord* record = m_pDocument ? &m_pDocument->GetProductRecord() : &zt4700;
    std::string text = "<Roots>\n<ROOT>\n";
    text += CTextFormat::Printf("<OEMID>%s</OEMID>\n", record->oemText.c_str());
    text += CTextFormat::Printf("<ProductID>%s</ProductID>\n", record->modelName.c_str());
    text += "<UserCF>\n<SETTINGS>\n";
    if (m_pDocument) {
        text += m_pDocument->GetProtected() ? "<CFReadOnly>true</CFReadOnly>\n"
                                            : "<CFReadOnly>false</CFReadOnly>\n";
        text += m_pDocument->GetModified() ? "<CFModified>true</CFModified>\n"
                                           : "<CFModified>false</CFModified>\n";
    }
    text += "</SETTINGS>\n";
    if (m_nSystemModuleId > 0) {
        text += CTextFormat::Printf("<SystemModule id=\"%d\"/>\n", m_nSystemModuleId);
        text += CTextFormat::Printf("<Home id=\"%d\"/>\n", m_nHomeId);
    }
    if (m_nDeviceId > 0)
        text += CTextFormat::Printf("<Device id=\"%d\"/>\n", m_nDeviceId);
    if (m_nTemplateModuleId > 0)
        text += CTextFormat::Printf("<TemplateModule id=\"%d\"/>\n", m_nTemplateModuleId);
    return text + "</UserCF>\n</ROOT>\n</Roots>\n";
}
