// Console output plus one line per pair: the CPU time of a benchmark divided
// by that of its baseline, both from the same run. CPU time, because the
// machine is shared and wall time counts the waits for a core. With
// repetitions either their mean or their median stands for a benchmark; the
// median where a stalled repetition now and then would drag a mean along.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace norvale::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Statistic { Mean, Median };

    struct Pair {
        std::string measured;
        std::string baseline;
        double target;
    };

    explicit RatioReporter(std::vector<Pair> pairs, Statistic statistic = Statistic::Mean)
        : m_pairs(std::move(pairs)), m_aggregate(statistic == Statistic::Median ? "median" : "mean")
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Named without "/repeats:N". Without repetitions the single run
            // stands for the benchmark; with them the aggregate, reported
            // after the single runs, replaces it.
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_times.count(name))
                m_times[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == m_aggregate)
                m_times[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Pair &pair : m_pairs) {
            const auto measured = m_times.find(pair.measured);
            const auto baseline = m_times.find(pair.baseline);
            if (measured == m_times.end() || baseline == m_times.end())
                continue;
            const double ratio = measured->second / baseline->second;
            std::printf("ratio %s / %s = %.2f (target <= %.1f)%s\n", pair.measured.c_str(),
                        pair.baseline.c_str(), ratio, pair.target,
                        ratio <= pair.target ? "" : "  ABOVE TARGET");
        }
    }

private:
    std::vector<Pair> m_pairs;
    std::string m_aggregate;
    std::map<std::string, double> m_times;
};

} // namespace norvale::bench
