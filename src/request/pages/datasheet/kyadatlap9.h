#pragma once

#include "request/pages/requestpage.h"

#include "framework/paper/kysection.h"

class TkyEdit;
class TkyInfo;
class TkyLabel;
class TkyPanel;
class TkyStatusThumbnail;
class TkyZipNoHandler;

namespace request {

// The legal representative's data. The user does not type them: the main window writes the
// chosen lawyer into the data sheet and the read-only edits show it. The annex number of its
// caption follows the request kind.
class TkyAdatlap9 : public TkySection
{
    Q_OBJECT
public:
    explicit TkyAdatlap9(QWidget *parent = nullptr);

    const TkyStripeClass *ClassType() const override { return PageClass<TkyAdatlap9>(); }
    void AssignControls() override;

    TkyLabel *kyLabel1; // ". számú melléklet", numbered by the request kind
    TkyLabel *kyLabelTitle;
    TkyStatusThumbnail *kyStatusThumbnail1;
    TkyPanel *kyPanel1; // disabled: holds the read-only edits
    TkyEdit *kyEdit1;
    TkyEdit *kyEdit7;
    TkyZipNoHandler *kyZipNoHandler1;
    TkyEdit *kyEdit2;
    TkyEdit *kyEdit3;
    TkyEdit *kyEdit4;
    TkyEdit *kyEdit5;
    TkyEdit *kyEdit6;
    TkyEdit *kyEdit8;
    TkyInfo *kyInfo1;
};

} // namespace request
