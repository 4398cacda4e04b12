// Console output plus one line per pair: the median CPU time of a benchmark
// over its repetitions divided by that of its baseline, both from the same
// run. The median, because a shared machine now and then stalls one
// repetition, which would drag a mean along.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace norvale::bench {

class MedianRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string measured;
        std::string baseline;
        double target;
    };

    explicit MedianRatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // Named without "/repeats:N"; without repetitions the single run
            // stands for the median.
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_times.count(name))
                m_times[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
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
    std::map<std::string, double> m_times;
};

} // namespace norvale::bench
