#pragma once

#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The per-user settings store: named numbers and texts in the group
// "<product version>/Settings" of the settings of organisation "Halvex", application
// "Halvex Tessaro". The install step creates the group with its defaults; the program never
// creates it otherwise. While it is missing, reads answer 0 or an empty text and writes
// change nothing and report failure. Only values the program changes are written, each at
// once and alone, so values the user edits in the file while the program runs are kept.
class CRegistry {
public:
    // The group of the settings for a product version ("0.1.0/Settings").
    explicit CRegistry(const std::string& productVersion);
    // The group "<product version>/<group>" beside the Settings group, for what the program
    // keeps apart from the settings (the recent-file list): the same store under the same
    // lock. It is there while the Settings group is installed, and missing like it otherwise.
    CRegistry Beside(const std::string& group) const;

    // A default value of the install step: a number or a text.
    struct Default {
        std::string name;
        std::variant<std::int32_t, std::string> value;
    };

    bool IsInstalled() const;
    // The file holding the settings (a user may edit it while the program runs).
    std::string GetFileName() const;
    // Creates the group with the given defaults where values are missing (the install step);
    // values already stored are kept, so running it again changes nothing the user set.
    // False when the settings file cannot be written; error then says why.
    bool Install(const std::vector<Default>& defaults = {}, std::string* error = nullptr) const;
    // Reads the settings file again. The store keeps what it read; a window showing the
    // settings calls this first, so values the user edited in the file meanwhile show.
    void Reload() const;
    // Whether a value of that name is stored (a stored 0 or empty text counts).
    bool HasRegistryValue(const std::string& name) const;

    std::int32_t GetRegistryValue(const std::string& name) const;
    bool SaveRegistryValue(const std::string& name, std::int32_t value) const;
    std::string GetRegistryText(const std::string& name) const;
    bool SaveRegistryText(const std::string& name, const std::string& text) const;
    // Opaque bytes (a window layout); empty when missing.
    QByteArray GetRegistryData(const std::string& name) const;
    bool SaveRegistryData(const std::string& name, const QByteArray& data) const;
    // Takes the value out of the file. A value the program last saw missing or empty is left
    // alone, as an unchanged write is: the user may have typed it meanwhile.
    bool RemoveRegistryValue(const std::string& name) const;

private:
    struct Shared;

    CRegistry(std::string version, const std::string& group, std::shared_ptr<Shared> shared);

    std::string Key(const std::string& name) const;
    QString MarkerKey() const;
    // Under the lock.
    bool Installed() const;
    QVariant Read(const std::string& name) const;
    // Remembers a value as the program got it (a missing number as 0), see Write.
    void Saw(const std::string& name, const QVariant& value) const;
    // Stores a value unless it is the one the program last saw: an unchanged value is not
    // written back, so an edit the user made in the file meanwhile stays.
    bool Write(const std::string& name, const QVariant& value) const;

    std::string m_version;
    std::string m_group;
    std::shared_ptr<Shared> m_shared;
};
