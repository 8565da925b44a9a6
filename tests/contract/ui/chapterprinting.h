#pragma once

#include "framework/paper/kyprinter.h"
#include "framework/paper/kystripe.h"

#include "support/gui/printing.h"

#include <QImage>
#include <QWidget>

// A chapter frame printed alone through the printer and its recording backend: the first page
// as an image, and the ink of one of the frame's controls on it.
inline QImage PrintedAlone(TkyStripe *frame)
{
    TRecordingPrintBackend backend;
    TkyPrinter printer;
    printer.SetBackend(&backend);
    printer.StartPrinting();
    printer.PrintStripe(frame);
    printer.FinishPrinting();
    return backend.Pages.isEmpty() ? QImage() : backend.RenderPage(0);
}

// The ink where the control stands on the page of PrintedAlone (the frame starts at the page's
// top and left margins).
inline int InkOf(const QImage &page, const TkyStripe *frame, const QWidget *control)
{
    const TPageMargins margins;
    const QRect area(control->mapTo(frame, QPoint(0, 0)) + QPoint(margins.Left, margins.Top),
                     control->size());
    return inkIn(page, area.intersected(page.rect()));
}
