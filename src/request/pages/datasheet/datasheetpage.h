#pragma once

#include "request/pages/kybsection.h"
#include "request/pages/pagedesign.h"

#include <QStringList>

class QWidget;
class TkyCheckBox;
class TkyInfo;
class TkyLabel;

namespace request {

// Small builders of the data-sheet pages' designs, and what those pages share.
namespace datasheet {

using pagedesign::Label;
// A box of the data sheet: writes "igen" when ticked and "nem" when not.
TkyCheckBox *CheckBox(QWidget *parent, const QString &caption, int x, int y, int width,
                      int height = 19);
using pagedesign::Info;
// The child named so; a fresh position of its own (a lookup inside a child element).
IkyXMLHandlerComponent *Child(IkyXMLHandlerComponent *parent, const QString &name);
// The data-sheet pages show no section number: the three controls the base left are freed.
void FreeSectionNumber(TkyBSection *page);
// The state icon goes to the section label's top before that label is freed.
void LiftStatusIcon(TkyBSection *page);

} // namespace datasheet

} // namespace request
