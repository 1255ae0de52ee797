/*
 * Tells GoogleTest how to print Qt's texts, points and rectangles and the model's amounts and
 * dates in a failure. It finds these overloads through the namespace of the argument's type, so
 * those for Qt's types are global and those for the model's are in kelvo.
 */
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <ostream>

#include "model/decimal.h"
#include "model/tq_date.h"

// Lets GoogleTest show Qt's texts in a failure.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
// The quotes make an empty text or a trailing space visible.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
inline std::ostream& operator<<(std::ostream& out, const QPointF& point) {
  return out << '(' << point.x() << ", " << point.y() << ')';
}
inline std::ostream& operator<<(std::ostream& out, const QRectF& rect) {
  return out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}

namespace kelvo {

inline void PrintTo(const Decimal& amount, std::ostream* out) { *out << amount.ToString().toStdString(); }
inline void PrintTo(const TQDate& date, std::ostream* out) { *out << date.ToIsoDateString().toStdString(); }

}  // namespace kelvo
