#pragma once

#include <QPointer>
#include <string>

class CDocVorn;

// The general system page without widgets: the configuration's comment text, kept as the
// version string of its segment header, and the protection option. A committed change of
// the text records element 304 with the text as it was; toggling protection records 308.
class CGeneralLogic {
public:
    void SetDocument(CDocVorn* document);
    CDocVorn* GetDocument() const;

    std::string GetComments() const;
    bool IsProtected() const;

    // False (and nothing recorded) without a document or when the text is unchanged.
    bool SetComments(const std::string& text);
    // False without a document or when the option already has that state.
    bool SetProtected(bool isProtected);

private:
    // The page may store typed text for a document that was closed meanwhile.
    QPointer<CDocVorn> m_document;
};
