#pragma once

#include "DocumentIO.h"

// Configuration files as ZCF containers: the document layer's file interface over the
// configuration document writer and reader and the ZIP container.
class CZcfDocumentIO : public CDocumentIO {
public:
    bool Save(CDocVorn& document, const std::string& path) override;
    bool Load(CDocVorn& document, const std::string& path) override;
    bool Pack(const CDocVorn& document, const std::string& folder,
              const std::string& path) override;
    int GetDocumentType(const std::string& path) override;
    int GetDocumentVersionMajor(const std::string& path) override;
    int GetDocumentVersionMinor(const std::string& path) override;
};
