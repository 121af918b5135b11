// SPDX-License-Identifier: GPL-3.0-or-later
// One edge search after a motion on a 3840x2160 frame, and laying out what it draws.

#include "measure/edge_finder.h"
#include "measure/measurement_drawing.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize uhd(3840, 2160);

// The worst case: nothing stops the walks before the frame's borders.
QImage uniformFrame()
{
    QImage frame(uhd, QImage::Format_RGB32);
    frame.fill(QColor(236, 236, 236));
    return frame;
}

// A desktop-like frame: a grid of panels with buttons in them.
QImage panelFrame()
{
    QImage frame = uniformFrame();
    QPainter painter(&frame);
    for (int y = 40; y < uhd.height(); y += 300) {
        for (int x = 40; x < uhd.width(); x += 400) {
            painter.fillRect(x, y, 360, 260, Qt::white);
            painter.fillRect(x + 20, y + 200, 137, 40, QColor(53, 132, 228));
        }
    }
    return frame;
}

void searches(benchmark::State &state, const QImage &frame)
{
    int x = 0;
    for (auto _ : state) {
        // A different pixel each time, as the pointer moves.
        x = (x + 7) % frame.width();
        benchmark::DoNotOptimize(measure::findEdges(frame, { x, 1080 }, 30));
    }
}

void BM_EdgeSearchUniform4K(benchmark::State &state)
{
    searches(state, uniformFrame());
}
BENCHMARK(BM_EdgeSearchUniform4K)->Unit(benchmark::kMicrosecond);

void BM_EdgeSearchPanels4K(benchmark::State &state)
{
    searches(state, panelFrame());
}
BENCHMARK(BM_EdgeSearchPanels4K)->Unit(benchmark::kMicrosecond);

void BM_LayoutSpacingAt2x(benchmark::State &state)
{
    const measure::Measurement m
        = measure::edgeMeasurement(measure::Tool::Spacing, { 100, 236, 80, 138 }, { 150, 100 });
    const QString text = QStringLiteral("68.5 × 29.5 pixels");
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::layoutMeasurement(m, text, 2, QRect({ 0, 0 }, uhd)));
}
BENCHMARK(BM_LayoutSpacingAt2x)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the label's layout
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
