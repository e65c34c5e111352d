#pragma once

// The lesson on paper (or in a PDF) through Qt Print Support, in the media module: the print
// dialog, the page's width, and the page itself. The picture is drawn by the program
// (app/print_page.hpp), at the resolution the page asks for.

#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace fourier {

// Shows the print dialog over `parent` for a printer of high resolution; once accepted, calls
// `print` with it.
void AskToPrint(QWidget* parent, const std::function<void(QPrinter& printer)>& print);

// The width of the page's paintable area in the printer's device pixels.
int PageWidth(QPrinter& printer);

// Prints one page: the picture as wide as the page allows (keeping its shape) with the caption
// below it. Returns false when the printer could not be started (QPainter::begin failed).
bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& caption);

}  // namespace fourier
