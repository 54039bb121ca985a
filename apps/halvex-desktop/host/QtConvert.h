#pragma once
// Conversions between the library's small value types and Qt's.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Font.h"
#include "halvex/tools/reference/Cursor.h"

namespace Halvex::Desktop {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

inline QRect ToQt(const Tools::Rectangle& r) { return {r.X, r.Y, r.Width, r.Height}; }
inline Tools::Rectangle FromQt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QPoint ToQt(const Tools::Point& p) { return {p.X, p.Y}; }
inline Tools::Point FromQt(const QPoint& p) { return {p.x(), p.y()}; }

inline Tools::Color FromQt(const QColor& c) {
  return Tools::Color{(static_cast<uint32_t>(c.alpha()) << 24) | (static_cast<uint32_t>(c.red()) << 16) |
                      (static_cast<uint32_t>(c.green()) << 8) | static_cast<uint32_t>(c.blue())};
}

// The library's bitmaps are 32-bit ARGB with straight alpha, as QImage::Format_ARGB32.
QImage ToQImage(const Tools::Bitmap& bitmap);

// Point and pixel sizes keep their unit; other units are taken as points.
QFont ToQt(const Tools::Font& font);
Tools::Font FromQt(const QFont& font);

// A standard cursor by its name ("WaitCursor", "Cross", ...) or a cursor file of the
// installation; the arrow for a name or file Qt does not know.
QCursor ToQt(const Tools::Cursor& cursor);
// The name of the standard cursor a shape shows.
std::string CursorName(Qt::CursorShape shape);

}  // namespace Halvex::Desktop
