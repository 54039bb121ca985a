/*
 * Converts bitmaps, fonts and cursors between the library's types and Qt's. Fonts go both ways
 * with their size unit and style flags, and cursors go by name through one table that serves both
 * directions. Input that has no counterpart falls back to the arrow cursor or to Qt's default font
 * size.
 */
#include "host/QtConvert.h"

#include <QPixmap>
#include <cstring>
#include <utility>

namespace Halvex::Desktop {
namespace {

// The order matters for CursorName, which returns the first match: Default stands before Arrow, so
// the arrow shape is named "Default". HSplit pairs with SplitVCursor because a horizontal splitter
// is dragged vertically, and VSplit the other way round.
const std::pair<const char*, Qt::CursorShape> cursorNames[] = {
    {"Default", Qt::ArrowCursor},    {"Arrow", Qt::ArrowCursor},          {"WaitCursor", Qt::WaitCursor},
    {"AppStarting", Qt::BusyCursor}, {"Cross", Qt::CrossCursor},          {"Hand", Qt::PointingHandCursor},
    {"IBeam", Qt::IBeamCursor},      {"Help", Qt::WhatsThisCursor},       {"No", Qt::ForbiddenCursor},
    {"SizeAll", Qt::SizeAllCursor},  {"SizeNS", Qt::SizeVerCursor},       {"SizeWE", Qt::SizeHorCursor},
    {"SizeNWSE", Qt::SizeFDiagCursor}, {"SizeNESW", Qt::SizeBDiagCursor}, {"HSplit", Qt::SplitVCursor},
    {"VSplit", Qt::SplitHCursor},    {"UpArrow", Qt::UpArrowCursor},
};

}  // namespace

QImage ToQImage(const Tools::Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  // Source rows are packed Width pixels apart, so row 2 of a bitmap 10 pixels wide starts at pixel
  // 20. The cast to size_t keeps the offset from overflowing 32 bits.
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    std::memcpy(image.scanLine(y), bitmap.Pixels().data() + static_cast<size_t>(y) * bitmap.Width(),
                static_cast<size_t>(bitmap.Width()) * sizeof(uint32_t));
  return image;
}

QFont ToQt(const Tools::Font& font) {
  QFont result(Q(font.FamilyName));
  // A size of zero or less keeps Qt's default, since Qt rejects such sizes. Pixel sizes are whole
  // numbers in Qt, so 12.5 is rounded to 13.
  if (font.EmSize > 0) {
    if (font.Unit == Tools::GraphicsUnit::Pixel)
      result.setPixelSize(static_cast<int>(font.EmSize + 0.5f));
    else
      result.setPointSizeF(font.EmSize);
  }
  const auto style = static_cast<int32_t>(font.Style);
  result.setBold(style & static_cast<int32_t>(Tools::FontStyle::Bold));
  result.setItalic(style & static_cast<int32_t>(Tools::FontStyle::Italic));
  result.setUnderline(style & static_cast<int32_t>(Tools::FontStyle::Underline));
  result.setStrikeOut(style & static_cast<int32_t>(Tools::FontStyle::Strikeout));
  return result;
}

Tools::Font FromQt(const QFont& font) {
  Tools::Font result;
  result.FamilyName = S(font.family());
  // Qt answers -1 here for a font whose size was set in pixels; pixelSize then holds the size.
  if (font.pointSizeF() > 0) {
    result.EmSize = static_cast<float>(font.pointSizeF());
    result.Unit = Tools::GraphicsUnit::Point;
  } else {
    result.EmSize = static_cast<float>(font.pixelSize());
    result.Unit = Tools::GraphicsUnit::Pixel;
  }
  int32_t style = 0;
  if (font.bold()) style |= static_cast<int32_t>(Tools::FontStyle::Bold);
  if (font.italic()) style |= static_cast<int32_t>(Tools::FontStyle::Italic);
  if (font.underline()) style |= static_cast<int32_t>(Tools::FontStyle::Underline);
  if (font.strikeOut()) style |= static_cast<int32_t>(Tools::FontStyle::Strikeout);
  result.Style = static_cast<Tools::FontStyle>(style);
  return result;
}

QCursor ToQt(const Tools::Cursor& cursor) {
  if (!cursor.IsStandard()) {
    // Qt reads .cur files through its ico plugin; a file it cannot read shows the arrow.
    const QPixmap picture(Q(cursor.FilePath));
    if (!picture.isNull()) return QCursor(picture);
    return QCursor(Qt::ArrowCursor);
  }
  // Names are compared exactly, including case.
  for (const auto& [name, shape] : cursorNames)
    if (cursor.Name == name) return QCursor(shape);
  return QCursor(Qt::ArrowCursor);
}

// Not an exact inverse of ToQt: a cursor named "Arrow" comes back as "Default", as does a shape
// the table lacks.
std::string CursorName(Qt::CursorShape shape) {
  for (const auto& [name, known] : cursorNames)
    if (known == shape) return name;
  return "Default";
}

}  // namespace Halvex::Desktop
