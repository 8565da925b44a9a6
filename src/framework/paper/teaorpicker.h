#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;
class TkyEditWithList;
class TTevékenységiKörList;

// The modal list of the request's activities that can be copied into an activity line: each line
// is the code, a blank and the name, or the name alone. OK is enabled once a line is chosen.
class TkyTEAORPicker : public QDialog
{
    Q_OBJECT
public:
    explicit TkyTEAORPicker(QWidget *parent = nullptr);

    // One line per activity (code + " " + name, or the name alone), sorted, each once.
    void FillListFromTevékenységiKörList(const TTevékenységiKörList &list);
    // A line was chosen: its code and name are taken apart.
    void kyEditWithList1Change();

    TkyEditWithList *kyEditWithList1;
    QPushButton *Button1; // "OK"
    QPushButton *Button2; // "Mégse"

    QString FMegnevezés; // the chosen activity's name
    QString FTEÁOR;      // its code; empty for a line without one

private:
    QList<int> FObjects; // per line: the length of its code part with the blank, 0 without code
};
