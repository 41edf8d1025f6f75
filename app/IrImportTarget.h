#pragma once

#include <QString>
#include <QStringList>

class CIrCodeDatabase;
class CRegistry;

// Where Tools > Import IR Codes... files the codes: a device type and a brand of the IR code
// database, remembered between imports, and the names the database offers for them. The names
// are checked with CIrCodeImport::NameProblem before anything is imported.
class CIrImportTarget {
public:
    // The last names chosen, kept for the next import.
    static constexpr const char* DeviceTypeSetting = "IR Import Device Type";
    static constexpr const char* BrandSetting = "IR Import Brand";

    QString deviceType;
    QString brand;

    // The names of the last import; the database's default names the first time.
    static CIrImportTarget Load(const CRegistry* settings);
    void Save(const CRegistry* settings) const;

    // The names the database holds, each once, sorted; none when it cannot be read.
    static QStringList DeviceTypes(CIrCodeDatabase& database);
    // Every brand under any device type: a brand is the maker, whatever the device.
    static QStringList Brands(CIrCodeDatabase& database);
};
