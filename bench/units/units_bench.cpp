// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/units.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// Times units::Convert for each ordered pair from the table, 4 x 4 = 16 benchmarks, a unit to
// itself included, registered during static initialization, before main runs them.
struct UnitAmount
{
    QLatin1StringView unit;
    QString amount;
};

// Typical amounts: a read-out's pixel position, and what people type into the converter.
const UnitAmount unitAmounts[] = {
    { units::Pixels, u"613"_s },
    { units::Inches, u"1.5"_s },
    { units::Picas, u"8p4"_s },
    { units::Cm, u"2.54"_s },
};

void convert(benchmark::State &state, const UnitAmount &from, QLatin1StringView to)
{
    for (auto _ : state) {
        QString text = units::Convert(from.amount, from.unit, to, 96);
        // Without this the compiler could drop work whose result is unused.
        benchmark::DoNotOptimize(text);
    }
}

int registerConversions()
{
    for (const auto &from : unitAmounts) {
        for (const auto &to : unitAmounts) {
            // Reads up to a terminating null, which a Latin-1 view does not itself guarantee.
            const std::string name
                = "Convert/" + std::string(from.unit.data()) + "->" + std::string(to.unit.data());
            benchmark::RegisterBenchmark(name.c_str(), convert, from, to.unit);
        }
    }
    return 0;
}

// Must stay below unitAmounts: initialization follows definition order, and the loops read its
// strings.
const int registered = registerConversions();

} // namespace

BENCHMARK_MAIN();
