#pragma once

#include <cstdint>
#include <string>

// A graphical identifier: the number by which the remote recognises a special object (the
// battery indicator, a navigation button), with a readable name.
class CGID {
public:
    CGID() = default;
    CGID(std::int32_t gid, std::string name) : m_gid(gid), m_name(std::move(name)) {}

    std::int32_t GetGID() const { return m_gid; }
    void SetGID(std::int32_t gid) { m_gid = gid; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

private:
    std::int32_t m_gid = 0;
    std::string m_name;
};
