#include "shell/ui/quintaroapplication.h"

#include "framework/controls/kycommon.h"
#include "framework/exception.h"
#include "framework/usermessages.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

#include <exception>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Qt 6 moved the file types of the file list (its "Folder", "Drive" and "File") from the file
// dialog's context to the icon provider's; the translation still has them under the old one.
class TQtTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && context && std::strcmp(context, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
        return text;
    }
};

// The loop is chosen before QApplication makes it.
int &SelectingEventLoop(int &argc)
{
    SelectEventLoop();
    return argc;
}

} // namespace

TQuintaroApplication::TQuintaroApplication(int &argc, char **argv)
    : QApplication(SelectingEventLoop(argc), argv)
{}

bool TQuintaroApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception &error) {
        Report(error.Message());
    } catch (const std::exception &error) {
        Report(u"Váratlan hiba történt: %1"_s.arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        Report(u"Váratlan hiba történt."_s);
    }
    return false;
}

void TQuintaroApplication::Report(const QString &message)
{
    ++FCaughtFaults;
    // A fault while the box of an earlier one is up is counted, not shown on top of it.
    if (FReporting)
        return;
    FReporting = true;
    try {
        ShowError(message + u"\r\n\r\nA program tovább fut, a megnyitott dokumentumok "
                            u"változatlanok; érdemes most menteni őket."_s);
    } catch (...) {
        // nothing more can be said
    }
    FReporting = false;
}

std::unique_ptr<QTranslator> LoadQtTranslation()
{
    auto translator = std::make_unique<TQtTranslator>();
    if (!translator->load(u"qtbase_hu"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

QTranslator *TQuintaroApplication::SpeakHungarian()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    std::unique_ptr<QTranslator> translator = LoadQtTranslation();
    if (!translator)
        return nullptr;
    translator->setParent(this);
    installTranslator(translator.get());
    return translator.release();
}

} // namespace shell
