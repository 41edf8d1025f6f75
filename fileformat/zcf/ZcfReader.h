#pragma once

#include <cstddef>
#include <string>

class CDocVorn;
class CTraceLog;
class CZcfContext;
class CZcfSource;

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

// Rebuilds a configuration from its XML document (the "ConfigurationFile" of a ZCF file) and
// the bitmap files it names, read from the archive in memory or from a folder.
//
// The sections may name each other's elements before they are read. Structure (which
// module, page, item and key goes where) is linked once the whole document is read, so its
// order does not matter; content (action lists, extended data, strings, bitmaps) is copied
// when it is referenced, so content referenced before it is read contributes nothing. The
// label of an IR code is the exception: its STRING always stands after its ACTION.
//
// Files are not trusted: every object is placed at most once (the first claim wins), chains
// that loop stop, numbers are range-checked, bitmaps are loaded only from among the
// configuration's own files (CZcfSource), and whatever the document defines but never places
// is destroyed when the read ends.
class CZcfReader {
public:
    // Removes the document's folders, then reads the configuration into it. False when the
    // document cannot be read, is not well formed or is no configuration document; the reason
    // goes to the document's trace log.
    bool Read(CZcfSource& source, CDocVorn& document);
    // The document file xmlPath with the bitmap files of workFolder.
    bool Read(const std::string& xmlPath, const std::string& workFolder, CDocVorn& document);

    // How many bytes of the text are '<' or '=': what the limit on elements and attributes
    // counts.
    static std::size_t CountItemMarks(const std::string& text);
    // The parser's options for the document: a value of blanks only is a text of blanks, not an
    // empty one.
    static const unsigned ParseOptions;

private:
    bool LoadDocument(CZcfSource& source, std::string& text, pugi::xml_document& dom) const;
    bool HasOneDocumentElement(const pugi::xml_document& dom, CZcfSource& source) const;
    // Why a document's text is too large to parse (the limits of CZcfLimits), or empty.
    static std::string OverLimits(const std::string& text);
    // Traces the reason and quotes the line of the document at the offset.
    void ReportError(const std::string& reason, CZcfSource& source, std::ptrdiff_t offset) const;
    bool WalkTree(const pugi::xml_node& root, CZcfContext& context) const;
    void WalkCF(const pugi::xml_node& root, CZcfContext& context) const;

    void Trace(const std::string& message) const;
    void TraceError(const std::string& message) const;

    CTraceLog* m_pLog = nullptr; // the document's, during a read
};
