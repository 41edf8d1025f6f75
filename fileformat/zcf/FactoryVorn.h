#pragma once

#include "Compression.h"
#include "FactoryQM250.h"

#include <string>
#include <string_view>
#include <vector>

class CDocVorn;
class CTraceLog;

// The file factory of the ZT4700: writes a configuration as the configuration document
// "ZazadaZudi.xml" with its bitmap files in a work folder.
class CFactoryVorn : public CFactoryQM250 {
public:
    static constexpr const char* DocumentFileName = "ZazadaZudi.xml";

    CFactoryVorn() = default;

    // Writes the document with its bitmap files. With compress == 1 they are packed into the
    // ZCF file fileName (the document's own file name when empty): true when it was written
    // whole; a failed pack answers false and leaves that file as it was. Otherwise they are
    // written into the work folder (application folder + "DATA", or + "SIMULATOR" for the
    // emulator, unless SetWorkFolder chose another): true when the XML document was written.
    bool SaveArchitecture(CDocVorn* document, unsigned char compress, const std::string& fileName,
                          bool forSimulator);
    // Reads the ZCF file named by the document's file name into it, from the archive in
    // memory (no file is unpacked), and labels the system page (CDocVorn::LabelSystemPage).
    bool LoadArchitecture(CDocVorn* document);
    // Translates the configuration document of the work folder ("SIMULATOR" for the
    // emulator, else "DATA") into the device binary "zazadazudi.cf" beside it. True when the
    // binary was written; otherwise CTranslator::GetLastError says why.
    bool TranslateToCF(bool forSimulator);
    // Translates the binary "DATA_UPLOAD/zazadazudi.bin" received from the remote into the
    // configuration document there, with its Bitmaps folder. True when it was written.
    bool TranslateToXML();
    // The trace log the translations write to, for a factory that translates without a
    // document (a job whose document may be closed by then); else the document's log.
    void SetTraceLog(CTraceLog* log) { m_log = log; }
    // The type header of a document's files: "Type:%03d\nVersion:%03d.%03d\n".
    static std::string TypeHeader(const CDocVorn& document);

    // Writes the prolog and every section; answers the prolog.
    std::string MakeXMLStream();
    // Builds the module, page and item-and-key lookup lists in the order ids are handed out.
    void GenerateJumps();
    // The "Roots" section.
    std::string WriteCFRoots() const;
    static float GetProgressValue();

    void SetWorkFolder(const std::string& folder) { m_workFolder = folder; }
    const std::string& GetWorkFolder() const { return m_workFolder; }
    // Why the last save could not write its files into the work folder, with the system's
    // reason ("cannot write <path>: No space left on device"); empty when it could.
    const std::string& GetWorkFolderError() const { return m_workFolderError; }
    // The whole document as written by the last save.
    std::string GetDocumentText() const;

private:
    void ResetState();
    bool WriteDocumentFile(const std::string& path);
    std::vector<CCompression::Entry> ArchiveEntries() const;
    std::vector<std::string_view> DocumentPieces() const;

    CTraceLog* TranslationLog() const;

    std::string m_workFolder;
    // The prolog and the comments, which the sections follow.
    std::string m_prolog;
    CTraceLog* m_log = nullptr;
};
