/*
 * Reads an archive's entries into memory and indexes them in a tree of nodes, one per name
 * component, whose file nodes point at the bytes kept in m_files. Open resets the tree, reads the
 * entries and runs Add on each, and Add walks every name through Child, creating the nodes it
 * needs. FindFile walks a requested name through Find, which tries the exact spelling before the
 * case-folded one. ReadDocument moves the document's bytes out on its first call, so a later call
 * reads them from a second, document-only source.
 */
#include "ZcfArchiveSource.h"

#include "FactoryVorn.h"
#include "PathNoCase.h"
#include "ZcfName.h"

namespace {

// Find's answer when a folder has neither the exact name nor its folded spelling.
constexpr std::size_t None = static_cast<std::size_t>(-1);

// Whether an entry may be what the document's name finds.
bool IsDocumentName(const std::string& name) {
    // Only a name of one part, at the archive's top, can be the document, matched without regard
    // to case.
    const auto parts = CZcfName::Components(name);
    return parts && parts->size() == 1 &&
           CPathNoCase::SameIgnoringCase(parts->front(), CFactoryVorn::DocumentFileName);
}

} // namespace

bool CZcfArchiveSource::Open(const std::string& archivePath, bool documentOnly) {
    m_archivePath = archivePath;
    // Node 0 is the top that Add and FindFile start from, and resetting it drops every node of an
    // earlier Open.
    m_nodes.assign(1, Node{});
    m_documentRead = false;
    // With documentOnly the filter passes only names IsDocumentName accepts; otherwise it stays
    // empty.
    std::function<bool(const std::string&)> wanted;
    if (documentOnly)
        wanted = IsDocumentName;
    if (!CCompression::Read(archivePath, m_files, wanted))
        return false;
    // Nodes keep pointers to the elements of m_files, so the nodes are built only after Read has
    // filled the list, and the list does not change afterwards.
    for (CCompression::File& file : m_files)
        Add(file);
    return true;
}

// Entries read later replace earlier ones of the same name, as they would on disk.
void CZcfArchiveSource::Add(CCompression::File& file) {
    const auto parts = CZcfName::Components(file.name);
    if (!parts)
        return; // no name the document may give finds it
    std::size_t node = 0;
    for (const std::string& part : *parts)
        node = Child(node, part);
    m_nodes[node].bytes = &file.bytes;
}

std::size_t CZcfArchiveSource::Child(std::size_t parent, const std::string& name) {
    // The new child's index is the node count before the push_back below, so try_emplace records
    // it before the node exists; a known name returns its index unchanged.
    const auto [known, added] = m_nodes[parent].children.try_emplace(name, m_nodes.size());
    if (!added)
        return known->second;
    const std::size_t child = known->second;
    m_nodes.push_back(Node{name, nullptr, {}, {}});
    // Among spellings that differ only in case, the folded entry keeps the smallest by byte order,
    // whatever order they arrive in: "bitmaps" then "Bitmaps" ends on "Bitmaps", because 'B' sorts
    // before 'b'.
    const auto [first, inserted] =
        m_nodes[parent].folded.try_emplace(CZcfName::Folded(name), child);
    if (!inserted && name < m_nodes[first->second].name)
        first->second = child;
    return child;
}

std::size_t CZcfArchiveSource::Find(std::size_t parent, const std::string& name) const {
    const Node& folder = m_nodes[parent];
    // An exact spelling always wins, so "BITMAPS" reaches "Bitmaps" only when no entry is spelled
    // "BITMAPS".
    if (const auto exact = folder.children.find(name); exact != folder.children.end())
        return exact->second;
    const auto folded = folder.folded.find(CZcfName::Folded(name));
    return folded == folder.folded.end() ? None : folded->second;
}

std::string* CZcfArchiveSource::FindFile(const std::string& name) const {
    const auto parts = CZcfName::Components(name);
    // m_nodes is empty only before the first Open.
    if (!parts || m_nodes.empty())
        return nullptr;
    std::size_t node = 0;
    for (const std::string& part : *parts) {
        node = Find(node, part);
        if (node == None)
            return nullptr;
    }
    return m_nodes[node].bytes;
}

std::string CZcfArchiveSource::DocumentName() const {
    return m_archivePath + ": " + CFactoryVorn::DocumentFileName;
}

// The first read takes the document's bytes over; a second one, to quote the original after
// the first was parsed in place, reads them from the archive again.
bool CZcfArchiveSource::ReadDocument(std::string& text) {
    std::string* bytes = FindFile(CFactoryVorn::DocumentFileName);
    if (!bytes)
        return false;
    if (!m_documentRead) {
        m_documentRead = true;
        text = std::move(*bytes);
        return true;
    }
    // The new source's own m_documentRead starts false, so its first read moves its copy of the
    // bytes out.
    CZcfArchiveSource again;
    return again.Open(m_archivePath, true) && again.ReadDocument(text);
}

std::optional<std::string_view> CZcfArchiveSource::ReadBitmap(const std::string& fileName) {
    const std::string* bytes = FindFile(fileName);
    if (!bytes)
        return std::nullopt;
    // The view refers to the bytes this source holds, not to a copy of them.
    return std::string_view(*bytes);
}
