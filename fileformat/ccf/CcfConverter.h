#pragma once

#include "CcfContent.h"

#include <atomic>
#include <string>
#include <vector>

struct CProductRecord;

// Converts a CCF file into a configuration document with its icons as bitmap files in a
// "Bitmaps" folder beside it, for the model named. A refused file, an unknown model or a file
// that cannot be written leaves nothing behind and answers false with the reason.
class CCcfConverter {
public:
    bool Convert(const std::string& ccfPath, const std::string& xmlPath,
                 const std::string& modelName);
    const std::string& GetError() const { return m_error; }

    // The progress of the conversion running or last run, 0 to 100; any thread may read it.
    static int GetProgress() { return s_progress.load(); }

private:
    bool Run(const std::string& ccfPath, const std::string& xmlPath, const std::string& modelName);
    bool Write(const CCcfContent& content, const std::string& xmlPath,
               const CProductRecord& record);
    bool WriteIcons(const CCcfContent& content, const std::string& folder,
                    std::vector<std::string>& written);
    bool WriteDocument(const std::string& xmlPath, const std::string& text);
    static void RemoveFiles(const std::vector<std::string>& paths);

    std::string m_error;
    static std::atomic<int> s_progress;
};
