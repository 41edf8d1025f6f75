#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class CGallerySql;

// What keeps one import of an export file within bounds and lets its owner follow and stop
// it: the most rows a table of the export may hold, the time the whole import may take, the
// owner's cancel request, the progress shown meanwhile, and the last moment a cancel can
// still undo everything (just before the gallery's transaction commits).
//
// The import calls Continue between rows; once it answers false the import rolls back.
class CGalleryImportGuard {
public:
    // Far more than a gallery a user gathers by hand (some thousand pictures and buttons,
    // each IR code byte one CODES row), far less than would take the editor minutes to read.
    static constexpr std::int64_t DefaultMaxRows = 1'000'000;
    static constexpr std::chrono::seconds DefaultMaxTime{600};

    static constexpr const char* CancelledText = "the import was cancelled";

    struct Limits {
        std::int64_t maxRows = DefaultMaxRows;
        std::chrono::milliseconds maxTime = DefaultMaxTime;
    };

    CGalleryImportGuard() : CGalleryImportGuard(Limits{}) {}
    explicit CGalleryImportGuard(Limits limits);

    // The owner's side. cancelled: whether the owner asked to stop. progress: the share done
    // (0..100) and what happens. commit: called once just before the commit; false stops the
    // import (a cancel came first), true means the import no longer takes a cancel.
    void SetCancelled(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }
    void SetProgress(std::function<void(int, const std::string&)> progress) {
        m_progress = std::move(progress);
    }
    void SetCommit(std::function<bool()> commit) { m_commit = std::move(commit); }

    const Limits& GetLimits() const { return m_limits; }
    // False (the reason kept in sql) once the owner cancelled or the time is up.
    bool Continue(CGallerySql& sql);
    // The same without a runner to keep the reason in: the reason, empty to go on.
    std::string StopReason();
    bool WasCancelled() const { return m_wasCancelled; }
    // The step now under way: its text, and how many of its rows there are.
    void BeginStep(const std::string& text, std::int64_t rows, int firstPercent, int lastPercent);
    // One more row of the step is done.
    void Step();
    bool Commit(CGallerySql& sql);

private:
    Limits m_limits;
    std::chrono::steady_clock::time_point m_deadline;
    std::function<bool()> m_cancelled;
    std::function<void(int, const std::string&)> m_progress;
    std::function<bool()> m_commit;
    bool m_wasCancelled = false;
    std::string m_text;
    std::int64_t m_rows = 0;
    std::int64_t m_done = 0;
    int m_first = 0;
    int m_last = 100;
    int m_shown = -1;
};
