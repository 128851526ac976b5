#pragma once
// Times keystrokes in a search box end to end, inside the program that shows
// it: from the key press's arrival in the program to the moment the event
// loop goes idle after the list has repainted for the key's release. The keys
// come through the X server (its XTest extension, which xdotool uses too), as
// typed keys do, so the program must run on an X display with a window manager
// that gives its window the focus.
//
//   const ProbeOptions options = ParseProbeOptions(app.arguments());  // --state=end --text=АЛ --keystrokes=60
//   StartKeystrokeProbe(*searchBox, *list, options);                   // prints one time per line, then quits
//
// Before each keystroke the probe writes the text into the box (which runs no
// search), scrolls the list to its top or its end and lets the program settle;
// the key is End, which changes nothing in the box, so every release lists
// the same names. The first line, starting with "#", gives the window's and
// its controls' pixels; the first few keystrokes warm the caches and are
// reported on lines starting with "# warm-up". With --paced, each keystroke
// waits for a line on standard input: bench/ui/keystroke_probe_run.py so runs
// the window and the bare list program keystroke by keystroke in turn, and
// gives the ratios.
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;

enum class ListState { Top, End };

// Scrolls the list to its top or its end.
void PutListAt(QListWidget& list, ListState state);

struct ProbeOptions {
    ListState state = ListState::Top;
    QString text;         // the box's text before each keystroke
    int keystrokes = 60;  // measured, after a few that are not
    bool paced = false;   // each keystroke waits for a line on standard input
};

ProbeOptions ParseProbeOptions(const QStringList& arguments);

// The names the window lists for `text`, as the search finds them: the bare
// list refills with these.
QStringList NamesFoundFor(const QString& text);

void StartKeystrokeProbe(QLineEdit& box, QListWidget& list, const ProbeOptions& options);
