#include "RatioReporter.h"

#include <cstdio>

void CRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (median || (run.run_type == Run::RT_Iteration && !m_fromMedian[name]))
            m_times[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        m_fromMedian[name] = m_fromMedian[name] || median;
    }
    ConsoleReporter::ReportRuns(runs);
}

bool CRatioReporter::PrintRatio(const char* label, const std::string& top,
                                const std::string& bottom, double limit, Judge judge) const {
    const auto a = m_times.find(top);
    const auto b = m_times.find(bottom);
    if (a == m_times.end() || b == m_times.end() || b->second.real <= 0 || b->second.cpu <= 0)
        return true;
    const double real = a->second.real / b->second.real;
    const double cpu = a->second.cpu / b->second.cpu;
    const double judged = judge == Judge::CpuTime ? cpu : real;
    std::printf("%-26s real %8.1f / %8.1f ms = %5.2f   cpu %8.1f / %8.1f ms = %5.2f   "
                "(limit %g on %s) %s\n",
                label, a->second.real, b->second.real, real, a->second.cpu, b->second.cpu, cpu,
                limit, judge == Judge::CpuTime ? "cpu" : "real", judged <= limit ? "ok" : "OVER");
    return judged <= limit;
}
