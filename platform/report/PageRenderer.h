#pragma once
// The one renderer of prepared pages: the preview, the printer and the PDF export all paint
// through RenderPreparedPage, so they look the same.
#include "report/PreparedPage.h"

#include <QFont>
#include <QImage>

class QPainter;
class TPreparedReport;

// The Qt font of a prepared font; the layout measures with the same font, unhinted, so that
// text measured at preparation fits on every device.
QFont PreparedQFont(const PreparedFont& font);

// Paints one page in page units (96 per inch) at the painter's current transform; the caller
// scales for the device. The page background is not painted.
void RenderPreparedPage(QPainter& painter, const TPreparedReport& report, const PreparedPage& page);

// The page on a white image, zoom 1 being 96 pixels per inch.
QImage RenderPageToImage(const TPreparedReport& report, int pageIndex, double zoom = 1.0);
// Raises EInOutError when the file cannot be written.
void SavePageAsPng(const TPreparedReport& report, int pageIndex, const QString& fileName, double zoom = 1.0);

class QPrinter;
// Prints the pages in the printer's page range (all when none is set), each page on its own
// paper size; raises EPrinter when the printer cannot start.
void PrintPreparedPages(const TPreparedReport& report, QPrinter& printer);
