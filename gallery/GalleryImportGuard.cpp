/*
 * Holds one import's bounds and its owner's callbacks. The deadline is fixed at construction from
 * maxTime, and StopReason and Continue are polled between rows. BeginStep and Step map the rows
 * done onto a percent range. Commit gives the owner a last chance to cancel.
 */
#include "GalleryImportGuard.h"

#include "GallerySql.h"

#include <algorithm>

// The clock starts at construction, so the time limit counts from the moment the guard is made.
CGalleryImportGuard::CGalleryImportGuard(Limits limits)
    : m_limits(limits), m_deadline(std::chrono::steady_clock::now() + limits.maxTime) {}

std::string CGalleryImportGuard::StopReason() {
    if (m_cancelled && m_cancelled()) {
        m_wasCancelled = true;
        return CancelledText;
    }
    if (std::chrono::steady_clock::now() > m_deadline)
        return "the import took longer than " +
               std::to_string(
                   std::chrono::duration_cast<std::chrono::seconds>(m_limits.maxTime).count()) +
               " seconds";
    return {};
}

bool CGalleryImportGuard::Continue(CGallerySql& sql) {
    const std::string reason = StopReason();
    return reason.empty() || sql.Fail(reason);
}

void CGalleryImportGuard::BeginStep(const std::string& text, std::int64_t rows, int firstPercent,
                                    int lastPercent) {
    m_text = text;
    // At least one row, so Step never divides by zero.
    m_rows = std::max<std::int64_t>(rows, 1);
    m_done = 0;
    m_first = firstPercent;
    m_last = lastPercent;
    m_shown = -1;
    // Shows the step's first percent at once, then undoes the count that call advanced.
    Step();
    m_done = 0;
}

void CGalleryImportGuard::Step() {
    // For example, with first 20, last 50 and 10 rows, m_done 3 gives 20 + 30*3/10 = 29. A count
    // past m_rows is clamped, so the figure stops at last.
    const int percent =
        m_first + int((m_last - m_first) * std::min<std::int64_t>(m_done++, m_rows) / m_rows);
    // Told only when the figure moves: an import of a million rows does not lock the shared
    // progress a million times.
    if (percent != m_shown && m_progress)
        m_progress(percent, m_text);
    m_shown = percent;
}

bool CGalleryImportGuard::Commit(CGallerySql& sql) {
    if (!Continue(sql))
        return false;
    if (m_commit && !m_commit()) {
        m_wasCancelled = true;
        // A refusal from the owner counts as a cancel, and WasCancelled then answers true.
        return sql.Fail(CancelledText);
    }
    return true;
}
