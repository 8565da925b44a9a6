#pragma once

#include "request/pages/companyform/kycegfpage.h"

#include <QList>
#include <QStringList>

class TkyRadioButton;
class TkyRadioButtonGroup;

namespace request {

// A page that answers one question with one of a few buttons: the group is bound to the item's
// element and writes the ticked button's caption.
class TkyCegfRadioPage : public TkyCegfPage
{
    Q_OBJECT
public:
    TkyCegfRadioPage(QWidget *parent, const QString &sectionNumber, const QString &title,
                     const QString &element, const QStringList &captions);

    // kyRadioButton1, kyRadioButton2, … in the order of the captions.
    const QList<TkyRadioButton *> &RadioButtons() const { return FRadioButtons; }
    const QString &Element() const { return FElement; }

    TkyRadioButtonGroup *kyRadioButtonGroup1;

protected:
    void BindItem(TAlrovat *item, int &position) override;

private:
    QString FElement;
    QList<TkyRadioButton *> FRadioButtons; // not owned: children of the page
};

} // namespace request
