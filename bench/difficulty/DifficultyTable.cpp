/*
 * Turns the records of the rides into a text report: a table by wave level, a table by seed and
 * the median moments of first hit and game over. Show collects the levels that occur in the
 * records, then gathers the figures of the seeds that reached each one. Time is shown as a median,
 * while hits and money are rates over the pooled time. Nothing is kept between calls.
 */
#include "bench/difficulty/DifficultyTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

// Takes its own copy, so sorting leaves the caller's order alone. An even count averages the two
// middle values: 10, 20, 30, 40 give 25. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string ShowMoment(const std::optional<DifficultyRun::Moment>& at) {
    return at ? fmt::format("wave {:>2} at {:>4.0f} s", at->wave, at->seconds) : "none";
}

// Median of a moment over all seeds, a seed without one counting as later than any: answers the
// median wave and seconds, or nothing when most seeds never had it.
std::string MedianMoment(const std::vector<DifficultyRun::Record>& records,
                         std::optional<DifficultyRun::Moment> DifficultyRun::Record::*moment) {
    std::vector<double> waves;
    std::vector<double> seconds;
    size_t seen = 0;
    for (const DifficultyRun::Record& record : records) {
        const auto& at = record.*moment;
        waves.push_back(at ? at->wave : 1000.0);
        seconds.push_back(at ? at->seconds : 1e9);
        seen += at ? 1 : 0;
    }
    // Wave and seconds are sorted separately, so the two medians may come from different seeds.
    const double wave = Median(waves);
    const double second = Median(seconds);
    const std::string count = fmt::format("({} of {} seeds)", seen, records.size());
    if (wave >= 1000.0 || second >= 1e9) {
        return "later than the runs " + count;
    }
    return fmt::format("wave {:.1f} at {:.0f} s {}", wave, second, count);
}

}  // namespace

std::string DifficultyTable::Show(const std::vector<DifficultyRun::Record>& records, double minutes) {
    std::string out = fmt::format("difficulty: {} seeds, up to {:.0f} minutes each, bot, 1/60 s frames\n",
                                  records.size(), minutes);
    out += "| wave | median s | seeds | hits/min | money/min |\n|---|---|---|---|---|\n";
    // The set merges the levels of all seeds and keeps them ascending, which gives the order of
    // the rows.
    std::set<int> levels;
    for (const DifficultyRun::Record& record : records) {
        for (const auto& [level, wave] : record.waves) {
            levels.insert(level);
        }
    }
    for (const int level : levels) {
        std::vector<double> seconds;
        double allSeconds = 0.0;
        double hits = 0.0;
        double money = 0.0;
        for (const DifficultyRun::Record& record : records) {
            const auto found = record.waves.find(level);
            // A seed that never reached this level is left out rather than counted as zero
            // seconds, so the median and the seeds column cover only those that got there.
            if (found == record.waves.end()) {
                continue;
            }
            seconds.push_back(found->second.seconds);
            allSeconds += found->second.seconds;
            hits += found->second.hits;
            money += found->second.money;
        }
        // Pooling weighs each seed by the time it spent: 1 hit in 30 s and 2 hits in 90 s make 3
        // hits in 120 s, or 1.5 per minute, not the mean of the two rates. A level without any
        // time shows rates of 0 instead of dividing by zero.
        const double perMinute = allSeconds > 0.0 ? 60.0 / allSeconds : 0.0;
        out += fmt::format("| {} | {:.0f} | {} | {:.2f} | {:.0f} |\n", level, Median(seconds), seconds.size(),
                           hits * perMinute, money * perMinute);
    }
    out += "\n| seed | first hit | game over | money |\n|---|---|---|---|\n";
    for (const DifficultyRun::Record& record : records) {
        // The waves' money adds up to what the whole ride earned, since each frame was booked on
        // exactly one level.
        int money = 0;
        for (const auto& [level, wave] : record.waves) {
            money += wave.money;
        }
        out += fmt::format("| {} | {} | {} | {} |\n", record.seed, ShowMoment(record.firstHit),
                           ShowMoment(record.death), money);
    }
    out += "\nmedian first hit: " + MedianMoment(records, &DifficultyRun::Record::firstHit) + "\n";
    out += "median game over: " + MedianMoment(records, &DifficultyRun::Record::death) + "\n";
    return out;
}
