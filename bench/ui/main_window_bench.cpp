// The main window's catalogue handlers on the real window (offscreen), beside
// the floor of a refill: the same list as the material list, bare, refilled
// with the 1251 names made beforehand.
//
// Every iteration ends as the event loop ends an event: the work that the
// iteration posted (the list's delayed relayout, the repaint of what changed)
// runs, and nothing is painted that the iteration did not change. Counters
// give the paints per iteration of the list and of its window (the window's
// own surface: the tiled background beneath the labels it repaints).
//
// Each benchmark sets up its own state and puts the list at its top or at its
// end first (a refill keeps the scroll position where the list keeps its
// length), so that no benchmark inherits the state of the one before; the
// "at_end" counter tells where the list stood after the last iteration.
//
// After Google Benchmark's table, a second one gives each benchmark's real
// time per iteration divided by the baseline's in the same list state,
// medians of the same run:
//   QT_QPA_PLATFORM=offscreen build/bench/ui/main_window_bench --benchmark_repetitions=25
//       --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "catalogue/listing.h"
#include "catalogue/materials.h"
#include "keystroke_probe.h"
#include "ratio_reporter.h"
#include "ui/main_window/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/event_hook.h"
#include "ui/platform/utf16_text.h"

namespace {

constexpr const char* Baseline = "BM_Baseline_BareListRefill/top";

Форма1* mainWindow = nullptr;  // made and ended by main(), inside the application's life

Форма1& Window() { return *mainWindow; }

// What the event loop runs once an event has been handled, to its end: the
// delayed relayout fires in one pass and the repaint it asks for in the next,
// so passes run until one finds nothing to do.
void Settle() {
    QEventLoop loop;
    for (int pass = 0; pass < 100 && loop.processEvents(); ++pass) {
    }
}

// Counts a widget's paint events while it lives.
class PaintCount {
public:
    explicit PaintCount(QWidget& widget)
        : hook_(new ui::EventHook(widget, [this](QEvent* e) {
              if (e->type() == QEvent::Paint) ++count_;
              return false;
          })) {}
    ~PaintCount() { delete hook_; }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int Count() const { return count_; }

private:
    int count_ = 0;
    ui::EventHook* hook_;
};

// Watches a list while it is measured: its paints and its window's.
class Watch {
public:
    explicit Watch(QListWidget& list) : list_(list), listPaints_(*list.viewport()), windowPaints_(*list.window()) {}

    void Report(benchmark::State& state) const {
        using benchmark::Counter;
        state.counters["items"] = list_.count();
        state.counters["list_paints"] = Counter(listPaints_.Count(), Counter::kAvgIterations);
        state.counters["window_paints"] = Counter(windowPaints_.Count(), Counter::kAvgIterations);
        const QScrollBar& bar = *list_.verticalScrollBar();
        state.counters["at_end"] = bar.maximum() > 0 && bar.value() == bar.maximum() ? 1 : 0;
    }

private:
    const QListWidget& list_;
    PaintCount listPaints_;
    PaintCount windowPaints_;
};

// A window of the main window's size with one list in it, made as the
// material list is made and given its font, palette and geometry: the
// material list without the window's other controls and handlers.
class BareList {
public:
    BareList() {
        const QListWidget& model = *Window().controls().Список1;
        window_.resize(Window().size());
        list_ = ui::MakeListBox(&window_);
        list_->setFont(model.font());
        list_->setPalette(model.palette());
        list_->setGeometry(model.geometry());
        window_.show();
        Settle();
    }

    QListWidget& List() { return *list_; }

private:
    QWidget window_;
    QListWidget* list_;
};

// Puts the list at `at`, then runs `step` once per iteration, each iteration
// ending as the event loop ends an event, and reports the list's and its
// window's paints.
template <typename Step>
void MeasureSteps(benchmark::State& state, QListWidget& list, ListState at, Step step) {
    Settle();
    PutListAt(list, at);
    Settle();
    const Watch watch(list);
    for (auto _ : state) {
        step();
        Settle();
    }
    watch.Report(state);
}

QStringList CatalogueNames() {
    QStringList names;
    for (const auto& m : catalogue::MaterialCatalogue) names << ui::ToQString(m.name);
    return names;
}

// The state a search for the empty text leaves: the box empty, all 1251
// names listed, none chosen, the density field and the caption empty.
Форма1& SearchedWindow() {
    Форма1& w = Window();
    w.controls().Текст1->clear();
    w.controls().Текст1->setFocus();
    w.RunSearch();
    return w;
}

// The floor: emptying the bare list and adding the 1251 names, made once.
void BM_Baseline_BareListRefill(benchmark::State& state, ListState at) {
    BareList bare;
    QListWidget& list = bare.List();
    const QStringList names = CatalogueNames();
    list.addItems(names);
    MeasureSteps(state, list, at, [&] {
        list.clear();
        list.addItems(names);
    });
}
BENCHMARK_CAPTURE(BM_Baseline_BareListRefill, top, ListState::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Baseline_BareListRefill, end, ListState::End)->Unit(benchmark::kMillisecond);

void BM_RunSearch_EmptyText(benchmark::State& state, ListState at) {
    Форма1& w = SearchedWindow();
    MeasureSteps(state, *w.controls().Список1, at, [&] { w.RunSearch(); });
}
BENCHMARK_CAPTURE(BM_RunSearch_EmptyText, top, ListState::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunSearch_EmptyText, end, ListState::End)->Unit(benchmark::kMillisecond);

void BM_ChooseGroup_AllGroups(benchmark::State& state, ListState at) {
    Форма1& w = SearchedWindow();
    w.controls().Комбо1->setCurrentRow(1);
    w.controls().Комбо1->setCurrentRow(0);  // "Все группы"
    MeasureSteps(state, *w.controls().Список1, at, [&] { w.ChooseGroup(); });
}
BENCHMARK_CAPTURE(BM_ChooseGroup_AllGroups, top, ListState::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChooseGroup_AllGroups, end, ListState::End)->Unit(benchmark::kMillisecond);

// Choosing the last name, for which every comparison runs. The list keeps
// its items and selection, so the event loop repaints only the density field
// and the group caption.
void BM_ShowChosenMaterial(benchmark::State& state) {
    Форма1& w = SearchedWindow();
    w.controls().Комбо1->setCurrentRow(1);
    w.controls().Комбо1->setCurrentRow(0);
    w.controls().Список1->setCurrentRow(1250);
    MeasureSteps(state, *w.controls().Список1, ListState::End, [&] { w.ShowChosenMaterial(); });
}
BENCHMARK(BM_ShowChosenMaterial)->Unit(benchmark::kMillisecond);

// One keystroke in the search box as the user makes it: Backspace in the
// empty box, whose release refills the list with all 1251 names.
void BM_Keystroke_Backspace(benchmark::State& state, ListState at) {
    Форма1& w = SearchedWindow();
    MeasureSteps(state, *w.controls().Список1, at, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
        QApplication::sendEvent(w.controls().Текст1, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, "\b");
        QApplication::sendEvent(w.controls().Текст1, &release);
    });
}
BENCHMARK_CAPTURE(BM_Keystroke_Backspace, top, ListState::Top)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke_Backspace, end, ListState::End)->Unit(benchmark::kMillisecond);

// The window's refill of all 1251 names on the bare list, the names made from
// the catalogue's texts in every iteration by `name`: copied, or over the
// catalogue's own static texts.
void BM_Refill(benchmark::State& state, QString (*name)(std::u16string_view)) {
    BareList bare;
    QListWidget& list = bare.List();
    const auto refill = [&] {
        list.clear();
        catalogue::NameList found;
        catalogue::ListMaterialsOfGroup(u"0", found);
        QStringList names;
        names.reserve(static_cast<qsizetype>(found.size()));
        for (std::u16string_view text : found) names.append(name(text));
        list.addItems(names);
    };
    refill();
    MeasureSteps(state, list, ListState::Top, refill);
}
BENCHMARK_CAPTURE(BM_Refill, CopiedNames, &ui::ToQString)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Refill, StaticNames, &ui::ToStaticQString)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const auto dir = std::filesystem::temp_directory_path() / "ui_bench";
    std::filesystem::create_directories(dir);
    Форма1 window(dir / "Form.dat");  // ends before the application does
    window.show();
    Settle();
    mainWindow = &window;

    RatioReporter reporter(Baseline);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    mainWindow = nullptr;
    return 0;
}
