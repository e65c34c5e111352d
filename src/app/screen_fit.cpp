#include "app/screen_fit.hpp"

#include <algorithm>

namespace fourier {

QRect FittedGeometry(QSize wanted, QSize minimum, QPoint preferred, QMargins frame, QRect available) {
  const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  const QSize size(std::max(minimum.width(), std::min(wanted.width(), room.width())),
                   std::max(minimum.height(), std::min(wanted.height(), room.height())));
  const int outerWidth = size.width() + frame.left() + frame.right();
  const int outerHeight = size.height() + frame.top() + frame.bottom();
  // The frame's top left: where asked, pushed left and up until the right and bottom edges are
  // on the area, then never left of or above it (a window larger than the area shows its top).
  const int x = std::max(available.left(), std::min(preferred.x(), available.left() + available.width() - outerWidth));
  const int y = std::max(available.top(), std::min(preferred.y(), available.top() + available.height() - outerHeight));
  return {QPoint(x + frame.left(), y + frame.top()), size};
}

}  // namespace fourier
