/*
 * Offers the activities as text lines in a read-only edit with a list, and takes the chosen line
 * apart into code and name again. Filling builds the sorted lines and, in FObjects, the code
 * length of each at the same index; a text change then looks the line up and splits it by that
 * length. The result fields follow each change, so they are already set when a button closes the
 * dialog.
 */
#include "framework/paper/teaorpicker.h"

#include "framework/controls/kyeditwithlist.h"
#include "framework/records.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <QCollator>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TkyTEAORPicker::TkyTEAORPicker(QWidget *parent)
    : QDialog(parent)
    , kyEditWithList1(new TkyEditWithList(this))
    , Button1(new QPushButton(u"OK"_s, this))
    , Button2(new QPushButton(u"Mégse"_s, this))
{
    setWindowTitle(u"Tevékenység kiválasztása"_s);
    setWindowFlag(Qt::Tool);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    kyEditWithList1->setObjectName(u"kyEditWithList1"_s);
    kyEditWithList1->SetReadOnly(true);
    kyEditWithList1->setMinimumWidth(520);
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button2->setObjectName(u"Button2"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kyEditWithList1);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(kyEditWithList1, &QLineEdit::textChanged, this, [this] { kyEditWithList1Change(); });
}

void TkyTEAORPicker::FillListFromTevékenységiKörList(const TTevékenységiKörList &list)
{
    // A sorted list that ignores duplicate lines (case aside, as the user's language sorts);
    // each line keeps the length of its code part.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList shown;
    FObjects.clear();
    for (const TRTevékenységiKör &activity : list) {
        const QString code = activity.TEÁOR.trimmed();
        const QString prefix = code.isEmpty() ? QString() : code + u" "_s;
        const QString line = prefix + activity.Megnevezés.trimmed();
        // An activity with neither code nor name gives no line, so an empty edit text matches no
        // entry and leaves OK disabled.
        if (line.isEmpty())
            continue;
        const auto at = std::lower_bound(
            shown.begin(), shown.end(), line,
            [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        if (at != shown.end() && collator.compare(*at, line) == 0)
            continue;
        // The position is worked out before the insert, which may invalidate the iterator; one
        // index for both lists keeps each text paired with its code length.
        const qsizetype index = at - shown.begin();
        shown.insert(index, line);
        FObjects.insert(index, int(prefix.size()));
    }
    kyEditWithList1->SetLines(shown);
    kyEditWithList1->SetButtonVisible(true);
    // Called directly because textChanged is silent when the text stays the same, although the
    // lines behind it are new.
    kyEditWithList1Change();
}

void TkyTEAORPicker::kyEditWithList1Change()
{
    const QString line = kyEditWithList1->text();
    const int index = int(kyEditWithList1->Lines().indexOf(line));
    const int codeLength = index >= 0 ? FObjects.value(index) : 0;
    // For "6201 Tanácsadás" the stored length is 5: the first 5 characters, trimmed, give "6201"
    // and the rest "Tanácsadás". A line stored with 0, or a text not in the list, goes whole into
    // the name.
    if (codeLength > 0 && codeLength < line.size()) {
        FTEÁOR = line.left(codeLength).trimmed();
        FMegnevezés = line.mid(codeLength).trimmed();
    } else {
        FTEÁOR.clear();
        FMegnevezés = line;
    }
    Button1->setEnabled(index >= 0);
}

#include "moc_teaorpicker.cpp"
