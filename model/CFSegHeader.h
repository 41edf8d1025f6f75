#pragma once

#include <QDateTime>
#include <cstdint>
#include <string>

// The header of the configuration segment: its version string (read from and written to
// configuration files) and values kept and copied unchanged.
class CCFSegHeader {
public:
    CCFSegHeader();
    CCFSegHeader(const CCFSegHeader&) = default;
    CCFSegHeader& operator=(const CCFSegHeader&) = default;

    const std::string& GetVersionString() const { return m_version; }
    void GetVersionString(const std::string& version) { m_version = version; }

    std::int32_t GetCounter() const { return m_nCounter; }
    const QDateTime& GetCreationTime() const { return m_created; }
    std::int32_t GetIdentifier() const { return m_nIdentifier; }

private:
    std::string m_version;
    std::int32_t m_nCounter = 0;
    QDateTime m_created;
    std::int32_t m_nIdentifier = -1;
};
