#pragma once

#include "ExtendedData.h"
#include "Folder.h"

#include <vector>

class CSystemTimer;

// A home folder: extended data and up to ten system timers, which it owns.
class CFolderHome : public CFolder {
    DECLARE_MODEL_CLASS(CFolderHome)
public:
    static constexpr int MaxNrOfTimers = 10;

    CFolderHome() = default;
    ~CFolderHome() override;

    CExtendedData GetExtendedData() const { return m_extendedData; }
    void SetExtendedData(const CExtendedData& data) { m_extendedData = data; }

    int GetNrOfSystemTimers() const { return static_cast<int>(m_timers.size()); }
    // Appends and returns the index; -1 for null or when ten timers are held.
    int AddSystemTimer(CSystemTimer* timer);
    // The timer, or null out of range.
    CSystemTimer* GetSystemTimer(int index) const;
    // Destroys the timer and closes the gap; false out of range.
    bool RemoveSystemTimer(int index);
    void RemoveAllSystemTimers();

    void ReleaseActions() override;

private:
    CExtendedData m_extendedData;
    std::vector<CSystemTimer*> m_timers;
};
