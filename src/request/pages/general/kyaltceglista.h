#pragma once

#include "request/pages/general/kyaltfurtherpage.h"

namespace request {

class TkyNemTermSzemely;

// The pages that list further companies by their identification (sections 47 and 52): a title,
// the company block with its own caption for the registration number, the change row and the
// continue box.
class TkyAltCegLista : public TkyAltFurtherPage
{
    Q_OBJECT
public:
    TkyLabel *kyLabel2;
    request::TkyNemTermSzemely *kyNemTermSzemely1;

protected:
    TkyAltCegLista(QWidget *parent, const QString &number, const QString &title,
                   const QString &regNoCaption);
    void BindControls(TAlrovat *item) override;
};

} // namespace request
