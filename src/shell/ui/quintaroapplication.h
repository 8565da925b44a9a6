#pragma once

#include <QApplication>

#include <memory>

class QTranslator;

namespace shell {

// The program's application object. Its notify is the last line of defence of the event loop:
// whatever escapes an event handler, a slot run by a queued call or a timer is caught there and
// shown with ShowError, and the program goes on with every open document as it was. Handlers
// still catch the faults whose meaning they know and say so in their own words. It runs on Qt's own
// event loop (SelectEventLoop).
class TQuintaroApplication : public QApplication
{
public:
    TQuintaroApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // How many faults the guard has caught so far.
    int CaughtFaults() const { return FCaughtFaults; }

    // Qt's own widgets in Hungarian: the translation of their texts (owned by the application and
    // installed; null when Debian's translations are not there) and the Hungarian locale, which
    // names the months of the calendar popups and writes the dates and numbers Qt shows.
    QTranslator *SpeakHungarian();

private:
    void Report(const QString &message);

    int FCaughtFaults = 0;
    bool FReporting = false;
};

// Qt's own texts (the buttons and captions of its file, print and message dialogs) in Hungarian,
// from the translations Debian installs; null when they are not there. The caller installs it.
// Texts Qt 6 asks for under a context the translation still files under the file dialog's (the
// "Folder" type of the file list) are answered from there.
std::unique_ptr<QTranslator> LoadQtTranslation();

} // namespace shell
