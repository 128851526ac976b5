// The main window's catalogue handlers on the real window (offscreen), each
// with the material list's relayout and repaint, beside a bare QListWidget
// refilled with the same 1251 names.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

#include "catalogue/materials.h"
#include "ui/main_window.h"
#include "ui/utf16_text.h"

namespace {

// Runs what the event loop would run after a handler: the list's delayed
// relayout and the repaint of what the handler changed; then the list's whole
// item area is painted once more, so every run pays for a full list paint.
void Settle(QListWidget& list) {
    QCoreApplication::processEvents();
    list.viewport()->repaint();
}

// The window shared by the benchmarks; main() deletes it while the
// application still exists.
std::unique_ptr<Форма1> window;

Форма1& Window() {
    if (!window) {
        const auto dir = std::filesystem::temp_directory_path() / "ui_bench";
        std::filesystem::create_directories(dir);
        window = std::make_unique<Форма1>(dir / "Form.dat");
        window->show();
        QCoreApplication::processEvents();
    }
    return *window;
}

QStringList AllNames() {
    QStringList names;
    for (const auto& m : catalogue::MaterialCatalogue)
        names << ui::ToQString(m.name);
    return names;
}

void BM_RunSearch_EmptyText(benchmark::State& state) {
    Форма1& w = Window();
    w.Текст1->clear();
    for (auto _ : state) {
        w.RunSearch();
        Settle(*w.Список1);
    }
    state.counters["items"] = w.Список1->count();
}
BENCHMARK(BM_RunSearch_EmptyText)->Unit(benchmark::kMillisecond);

void BM_ChooseGroup_AllGroups(benchmark::State& state) {
    Форма1& w = Window();
    w.Комбо1->setCurrentRow(1);
    w.Комбо1->setCurrentRow(0);  // "Все группы"
    for (auto _ : state) {
        w.ChooseGroup();
        Settle(*w.Список1);
    }
    state.counters["items"] = w.Список1->count();
}
BENCHMARK(BM_ChooseGroup_AllGroups)->Unit(benchmark::kMillisecond);

void BM_ShowChosenMaterial(benchmark::State& state) {
    Форма1& w = Window();
    w.Комбо1->setCurrentRow(1);
    w.Комбо1->setCurrentRow(0);
    w.Список1->setCurrentRow(1250);  // the last name: every comparison runs
    for (auto _ : state) {
        w.ShowChosenMaterial();
        Settle(*w.Список1);
    }
}
BENCHMARK(BM_ShowChosenMaterial)->Unit(benchmark::kMillisecond);

// One keystroke in the search box as the user makes it: Backspace in the
// empty box, whose release refills the list with all 1251 names.
void BM_Keystroke_Backspace(benchmark::State& state) {
    Форма1& w = Window();
    w.Текст1->clear();
    w.Текст1->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
        QApplication::sendEvent(w.Текст1, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, "\b");
        QApplication::sendEvent(w.Текст1, &release);
        Settle(*w.Список1);
    }
    state.counters["items"] = w.Список1->count();
}
BENCHMARK(BM_Keystroke_Backspace)->Unit(benchmark::kMillisecond);

// Baselines: a bare list of the material list's size, refilled and repainted.
void Baseline(benchmark::State& state, bool uniformItemSizes, bool oneByOne) {
    QWidget window;
    window.resize(Window().size());
    auto* list = new QListWidget(&window);
    list->setGeometry(Window().Список1->geometry());
    list->setUniformItemSizes(uniformItemSizes);
    window.show();
    const QStringList names = AllNames();
    for (auto _ : state) {
        list->clear();
        if (oneByOne)
            for (const QString& name : names) list->addItem(name);
        else
            list->addItems(names);
        Settle(*list);
    }
}

void BM_Baseline_BareList(benchmark::State& state) { Baseline(state, false, false); }
BENCHMARK(BM_Baseline_BareList)->Unit(benchmark::kMillisecond);

void BM_Baseline_BareList_OneByOne(benchmark::State& state) { Baseline(state, false, true); }
BENCHMARK(BM_Baseline_BareList_OneByOne)->Unit(benchmark::kMillisecond);

void BM_Baseline_BareList_UniformItemSizes(benchmark::State& state) { Baseline(state, true, false); }
BENCHMARK(BM_Baseline_BareList_UniformItemSizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
