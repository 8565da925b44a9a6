/*
 * Drives a person or firm picker dialog from a test: it sets a matching line as the text of one of
 * the picker's lists, clicks Button1 and returns the dialog's result code. Both functions take the
 * same steps and differ in the picker class they expect.
 */
#pragma once

#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/modalrun.h"
#include "framework/xml/dom.h"
#include "request/blocks/kyfirmpickerbase.h"
#include "request/blocks/kypersonpicker.h"
#include "request/model/clientbaseholder.h"

#include "support/gui/clientbasetesting.h"

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs the person picker of a block: chooses the line of the list (0 the request's, 1 the client
// base's, 2 the companion's) and presses OK.
inline int PickPerson(QDialog &dialog, int list, const QString &startOfLine)
{
    // A reference cast throws std::bad_cast when the dialog is another kind.
    auto &picker = dynamic_cast<request::TkyPersonPickerBase &>(dialog);
    // The third entry stays null unless the picker is the dual one, so list 2 may be asked only of
    // that.
    TkyEditWithList *lists[] = {picker.kyEditWithList1, picker.kyEDBPersons, nullptr};
    if (auto *dual = dynamic_cast<request::TkyPersonDualPicker *>(&picker))
        lists[2] = dual->kyEditWithList2;
    TkyEditWithList *chosen = lists[list];
    for (const QString &line : chosen->Lines()) {
        // No break here: when several lines share the start, the last one stays set.
        if (line.startsWith(startOfLine))
            chosen->SetText(line);
    }
    // ASSERT_TRUE cannot stand in a function returning int; after a failure the click still
    // follows.
    EXPECT_TRUE(picker.Button1->isEnabled()) << "no line starts with " << startOfLine.toStdString();
    QTest::mouseClick(picker.Button1, Qt::LeftButton);
    return dialog.result();
}

// The same for the firm picker.
inline int PickFirm(QDialog &dialog, int list, const QString &startOfLine)
{
    auto &picker = dynamic_cast<request::TkyFirmPickerBase &>(dialog);
    TkyEditWithList *lists[] = {picker.kyEditWithList1, picker.kyEDBPersons, nullptr};
    if (auto *dual = dynamic_cast<request::TkyFirmDualPicker *>(&picker))
        lists[2] = dual->kyEditWithList2;
    for (const QString &line : lists[list]->Lines()) {
        if (line.startsWith(startOfLine))
            lists[list]->SetText(line);
    }
    EXPECT_TRUE(picker.Button1->isEnabled()) << "no line starts with " << startOfLine.toStdString();
    QTest::mouseClick(picker.Button1, Qt::LeftButton);
    return dialog.result();
}
