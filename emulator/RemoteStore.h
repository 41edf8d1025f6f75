#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The configuration the virtual remote keeps: in memory, and in a state folder when one is
// given, so that it lasts from one run of the remote to the next. The file is replaced in one
// step, so a failed or cut write leaves the previous configuration.
class CRemoteStore {
public:
    static constexpr const char* FileName = "configuration.bin";

    // An empty folder keeps the configuration in memory only.
    explicit CRemoteStore(std::string folder);

    const std::optional<std::vector<std::uint8_t>>& Get() const { return m_configuration; }
    // False when the state folder could not take the file; the old configuration then stays.
    bool Keep(const std::vector<std::uint8_t>& configuration);
    std::string FilePath() const;

private:
    std::string m_folder;
    std::optional<std::vector<std::uint8_t>> m_configuration;
};
