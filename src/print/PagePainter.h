// Paints laid-out pages on a printer or a PDF file, as vector shapes and text.
#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <vector>

#include "print/PrintLayout.h"

namespace gridon {

// The device's whole sheet of paper, in points; the layouts place everything within it.
PageSize PaperSize(const QPagedPaintDevice& device);

// Paints `pages` in order, one per sheet. False when the device cannot be painted on (a file
// that cannot be written, a printer that refuses the job).
bool PaintPages(QPagedPaintDevice& device, const std::vector<PrintedPage>& pages);

// The pages a printer's dialog asked for: all of them, or its range of page numbers from 1.
std::vector<PrintedPage> PagesToPrint(std::vector<PrintedPage> pages, const QPrinter& printer);

}  // namespace gridon
