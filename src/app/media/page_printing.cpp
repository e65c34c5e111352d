/*
 * Lets the user choose a printer, hands it to a callback, and paints a picture with its caption on
 * one page, all measured in the printer's pixels.
 */
#include "app/media/page_printing.hpp"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace fourier {

void AskToPrint(QWidget* parent, const std::function<void(QPrinter& printer)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Fourier"));
  QPrintDialog dialog(&printer, parent);
  // The printer dies with this function, so `print` must not keep the reference.
  if (dialog.exec() == QDialog::Accepted) print(printer);
}

int PageWidth(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).width(); }

bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& caption) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(11);
  painter.setFont(font);
  // Taken from the painter, whose font is matched to the printer, so heights come in page pixels.
  const QFontMetrics metrics(painter.font());
  const int gap = metrics.height();
  const QRect captionBox =
      metrics.boundingRect(QRect(0, 0, page.width(), page.height()), Qt::TextWordWrap | Qt::AlignLeft, caption);
  // The picture keeps its shape, as wide as the page and leaving room for the caption.
  const QSizeF logical = picture.deviceIndependentSize();
  // The tighter limit wins: on a 1000 by 1400 page with caption 100 and gap 20, an 800 by 400
  // picture gets min(1.25, 3.2), and its caption starts at 520.
  const qreal scale =
      std::min(page.width() / logical.width(), (page.height() - captionBox.height() - gap) / logical.height());
  const QRectF target(0, 0, logical.width() * scale, logical.height() * scale);
  painter.drawImage(target, picture);
  painter.drawText(QRect(0, static_cast<int>(target.bottom()) + gap, page.width(), captionBox.height()),
                   Qt::TextWordWrap | Qt::AlignLeft, caption);
  return painter.end();
}

}  // namespace fourier
