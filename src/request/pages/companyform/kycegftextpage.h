#pragma once

#include "request/pages/companyform/kycegfpage.h"

namespace request {

// A page that holds one fact as free text: the item's element in one edit under the title.
class TkyCegfTextPage : public TkyCegfPage
{
    Q_OBJECT
public:
    TkyCegfTextPage(QWidget *parent, const QString &sectionNumber, const QString &title,
                    const QString &element, TChangeRule rule);

    const QString &Element() const { return FElement; }

    TkyEdit *kyEdit1;

protected:
    void BindItem(TAlrovat *item, int &position) override;

private:
    QString FElement;
};

} // namespace request
