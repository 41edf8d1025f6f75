/*
 * Loads and saves the chosen device type and brand through the registry. It also collects the
 * names the IR code database offers, converting them from Latin-1 for display.
 */
#include "IrImportTarget.h"

#include "IrCodeDatabase.h"
#include "IrCodeImport.h"
#include "Latin1Text.h"
#include "Registry.h"

#include <set>

namespace {

// A null registry or an empty stored text gives the fallback, so a name cleared in the settings
// comes back as the default.
QString Stored(const CRegistry* settings, const char* setting, const char* fallback) {
    const std::string text = settings ? settings->GetRegistryText(setting) : std::string();
    return QString::fromStdString(text.empty() ? std::string(fallback) : text);
}

// Names as the database holds them (Latin-1) to the characters shown, each once, sorted.
QStringList Shown(const std::set<std::string>& latin1) {
    QStringList names;
    for (const std::string& name : latin1)
        names << CLatin1Text::ToString(name);
    return names;
}

} // namespace

CIrImportTarget CIrImportTarget::Load(const CRegistry* settings) {
    return {Stored(settings, DeviceTypeSetting, CIrCodeImport::DefaultDeviceType),
            Stored(settings, BrandSetting, CIrCodeImport::DefaultBrand)};
}

void CIrImportTarget::Save(const CRegistry* settings) const {
    // Without a registry nothing is kept, so the next Load gives the defaults again.
    if (!settings)
        return;
    settings->SaveRegistryText(DeviceTypeSetting, deviceType.toStdString());
    settings->SaveRegistryText(BrandSetting, brand.toStdString());
}

QStringList CIrImportTarget::DeviceTypes(CIrCodeDatabase& database) {
    // The set drops duplicates and orders the names by their Latin-1 bytes, before they are
    // converted.
    std::set<std::string> names;
    for (const CIrCodeDatabase::Entry& device : database.GetDevices())
        names.insert(device.text);
    return Shown(names);
}

QStringList CIrImportTarget::Brands(CIrCodeDatabase& database) {
    std::set<std::string> names;
    // Brands are gathered under every device type, so a brand held under two device types is
    // listed once.
    for (const CIrCodeDatabase::Entry& device : database.GetDevices())
        for (const CIrCodeDatabase::Entry& brand : database.GetBrands(device.value))
            names.insert(brand.text);
    return Shown(names);
}
