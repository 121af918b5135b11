// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"

#include "units/units.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Times scaleGeometry and scalePicture for four units at a length of 5019, the pictures also in
// both orientations and at two ratios. main sets up Qt, times one cold picture by hand, then
// registers the cases and lets the benchmark library run them. The cold picture has to come first,
// because an earlier scalePicture call would already have done the one-time work.
const ScaleColors colors { QColor(255, 255, 179), QColor(140, 140, 120), QColor(50, 50, 10) };
const QLatin1StringView allUnits[] = { units::Pixels, units::Inches, units::Picas, units::Cm };

QSize pictureSize(Orientation o)
{
    return o == Orientation::Horizontal ? QSize(5019, 29) : QSize(39, 5019);
}

void picture(benchmark::State &state, QLatin1StringView unit, Orientation o, qreal ratio)
{
    for (auto _ : state) {
        QImage image = scalePicture(unit, o, pictureSize(o), 72, colors, ratio);
        benchmark::DoNotOptimize(image);
    }
}

void geometry(benchmark::State &state, QLatin1StringView unit)
{
    for (auto _ : state) {
        ScaleGeometry g = scaleGeometry(unit, 5019, 72);
        benchmark::DoNotOptimize(g);
    }
}

// Registers 20 benchmarks: for each of the four units, one geometry and 2 x 2 pictures.
void registerAll()
{
    for (QLatin1StringView unit : allUnits) {
        // A view need not end in a zero byte, so its length is passed along.
        const std::string name(unit.data(), std::size_t(unit.size()));
        benchmark::RegisterBenchmark(("Geometry/" + name).c_str(), geometry, unit)
            ->Unit(benchmark::kMicrosecond);
        for (Orientation o : { Orientation::Horizontal, Orientation::Vertical }) {
            for (qreal ratio : { 1.0, 2.0 }) {
                // The cast makes ratio 2.0 read 2 instead of 2.000000; ratios that differ only in
                // their fraction would get the same name.
                const std::string full = "Picture/" + name
                    + (o == Orientation::Horizontal ? "/horizontal" : "/vertical") + "/ratio "
                    + std::to_string(int(ratio));
                benchmark::RegisterBenchmark(full.c_str(), picture, unit, o, ratio)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

// The first picture of a run pays for loading the font; it can only be timed once.
void reportColdPicture()
{
    const auto start = std::chrono::steady_clock::now();
    const QImage image = scalePicture(units::Pixels, Orientation::Horizontal,
        pictureSize(Orientation::Horizontal), 72, colors, 1);
    const std::chrono::duration<double, std::milli> elapsed
        = std::chrono::steady_clock::now() - start;
    std::printf("Cold first picture (pixels, horizontal, ratio 1): %.2f ms%s\n", elapsed.count(),
        image.isNull() ? " (failed)" : "");
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QGuiApplication, which picks its platform when constructed. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    reportColdPicture();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
