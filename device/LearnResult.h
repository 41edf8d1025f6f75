#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What an IR learning job hands back to the learning dialog: the learned bytes and the
// "learned" flag, or the remote's error text. Shared by the dialog and the worker.
class CLearnResult {
public:
    void SetLearned(const std::vector<std::uint8_t>& code);
    void SetFailed(const std::string& errorText);

    bool IsLearned() const;
    std::vector<std::uint8_t> GetCode() const;
    std::string GetErrorText() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_code;
    std::string m_errorText;
    bool m_learned = false;
};
