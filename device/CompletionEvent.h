#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

// A named, manually reset completion signal: a worker sets it when its job has ended, and
// its owner polls it on a timer. It stays set until reset, so a signal given between two
// polls is not lost. Shared (std::shared_ptr) by owner and worker, so a worker that ends
// after its owner gave up on it still signals safely.
class CCompletionEvent {
public:
    // The progress dialog's event and the IR learning dialog's.
    static constexpr const char* ProgressEventName = "Tessaro Progress Event";
    static constexpr const char* LearnIREventName = "Vornedit LearnIR Event";

    explicit CCompletionEvent(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    void Set();
    void Reset();
    bool IsSet() const;
    // Waits at most the time for the signal; true when it is set.
    bool Wait(std::chrono::milliseconds time);
    // Called (on the setting thread) each time the signal is set, so an owner that polls on
    // a timer can look at once instead of at its next tick. Cleared with an empty function;
    // once that returns the listener is no longer called.
    void SetListener(std::function<void()> listener);

private:
    const std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_set = false;               // guarded by m_mutex
    std::function<void()> m_listener; // guarded by m_mutex
};
