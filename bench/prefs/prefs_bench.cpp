// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/easy_prefs.h"
#include "prefs/pref_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// The file of a program that has run for a while: every setting it keeps, about 20.
const QByteArray everyday = "ppi\n96\nShowMousePosition\ntrue\nGroupRulers\ntrue\n"
                            "frontmost\nhRuler\nhRulerVisible\ntrue\nvRulerVisible\ntrue\n"
                            "PrefsExist\ntrue\nAppVersion\n1.0.0\nhAlpha\n90\nvAlpha\n85\n"
                            "hRuler\n60,40,599,39\nvRuler\n20,80,39,599\nhUnits\npixels\n"
                            "vUnits\ncm\nppiRadio\nppiRadioCustom\ncustomPPI\n96\n"
                            "screenInches\n17\nTipsWindow\n100,100,600,320\n"
                            "UnitConverter\n200,200,300,150\nFutureSetting\nkept\n";

// Random bytes in 64 KB runs between 1 MB lines, 10 MB in all.
QByteArray damaged()
{
    // The fixed seed gives the same bytes in every run, so results can be compared.
    std::mt19937 random(11);
    QByteArray bytes;
    // The size is tested before each append: a pass adds 65,536 + 1 + 1,048,576 + 1 = 1,114,114
    // bytes, so the tenth ends the loop at 11,141,140.
    while (bytes.size() < 10 * 1024 * 1024) {
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        for (char &c : chunk)
            c = char(random());
        bytes += chunk + '\n' + QByteArray(1024 * 1024, 'x') + '\n';
    }
    return bytes;
}

// The worst a 10 MB file can do: five million one-letter entries.
QByteArray shortLines()
{
    QByteArray bytes;
    while (bytes.size() < 10 * 1024 * 1024)
        bytes += "a\n";
    return bytes;
}

// Keeps a preference file on disk for as long as the fixture lives; the temporary directory goes
// with it. A failed open or a short write ends the program, so that no benchmark measures a
// partial file.
class FileFixture
{
public:
    explicit FileFixture(const QByteArray &bytes)
        : m_path(m_dir.filePath(u"Linomet Preferences"_s))
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark's file");
    }

    const QString &path() const { return m_path; }

private:
    // Must stay above m_path, whose initializer asks it for the file's path.
    QTemporaryDir m_dir;
    QString m_path;
};

// Times InitPrefFileAt on one EasyPrefs used again in every pass, plus one lookup. The file is
// written before the loop and is not counted.
void load(benchmark::State &state, const QByteArray &bytes)
{
    const FileFixture file(bytes);
    EasyPrefs prefs;
    for (auto _ : state) {
        prefs.InitPrefFileAt(file.path());
        benchmark::DoNotOptimize(prefs.GetPrefDouble(u"ppi", 72));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Parses bytes already in memory, so compared with load it leaves out the file access. Each list
// is destroyed inside the loop, so freeing it counts too.
void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        prefs::PrefList list = prefs::parsePrefFile(bytes);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SerialiseEveryday(benchmark::State &state)
{
    const FileFixture file(everyday);
    EasyPrefs prefs;
    // Done once, outside the timed loop, so that only fileContents() is measured.
    prefs.InitPrefFileAt(file.path());
    for (auto _ : state) {
        QByteArray bytes = prefs.fileContents();
        benchmark::DoNotOptimize(bytes);
    }
}

// Serialising, the temporary file, fsync and the rename over the old file.
void BM_WriteEveryday(benchmark::State &state)
{
    const FileFixture file(everyday);
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file.path());
    for (auto _ : state) {
        if (!prefs.WritePrefsFile())
            state.SkipWithError("write failed");
    }
}

BENCHMARK_CAPTURE(load, Everyday, everyday);
BENCHMARK_CAPTURE(parse, Everyday, everyday);
BENCHMARK(BM_SerialiseEveryday);
BENCHMARK(BM_WriteEveryday)->Unit(benchmark::kMicrosecond);
// The macro evaluates damaged() when the benchmark function is called, ahead of the loop in load,
// so building the data is not timed.
BENCHMARK_CAPTURE(load, Damaged10MB, damaged())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, ShortLines10MB, shortLines())->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
