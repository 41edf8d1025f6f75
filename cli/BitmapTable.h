#pragma once

#include "Dimension.h"
#include "ZcfLimits.h"

#include <QString>
#include <map>
#include <string>

class CDocVorn;
class CJsonField;

// The "bitmaps" table of a configuration JSON while a document is built from it: every
// picture is put into the document's pool, and widgets find them by their keys.
//
// The table holds one pool reference per picture while the widgets take their own; Release
// gives the table's back, so a picture no widget uses leaves the pool, as when a file is read.
class CBitmapTable {
public:
    // Pictures are decoded through files in the given folder.
    CBitmapTable(CDocVorn& document, std::string folder)
        : m_document(document), m_folder(std::move(folder)) {}
    CBitmapTable(const CBitmapTable&) = delete;
    CBitmapTable& operator=(const CBitmapTable&) = delete;

    void Load(const CJsonField& table);
    // The pool index of a reference (a key of the table), with a reference taken for the
    // widget that uses it; -1 for null.
    int Use(const CJsonField& reference);
    CDimension Dimension(int index) const;
    // Must run before the document is destroyed.
    void Release();

private:
    void LoadPicture(const CJsonField& entry, const QString& key);
    // Takes a picture file's pixels from the budget of all pictures; fails `data` when they
    // are more than is left.
    bool TakePixels(const QByteArray& file, const CJsonField& data);

    CDocVorn& m_document;
    std::string m_folder;
    std::map<QString, int> m_indices;
    std::int64_t m_pixelsLeft = CZcfLimits::MaxPixels;
};
