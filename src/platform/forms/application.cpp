/*
 * Gives the program's windows one look, title, cursor and way of reading bytes as text.
 * SetUpApplication stores the title and program path that the getters return by reference; until
 * then they are empty.
 */
#include "platform/forms/application.h"

#include <QApplication>
#include <QScreen>
#include <QStringDecoder>
#include <QToolTip>
#include <QWidget>

namespace forms {
namespace {

QString application_title;
files::Path application_file;

QPalette LightPalette() {
  const QColor face(0xE4, 0xE4, 0xE4);
  // Qt derives the colours not set below from this grey.
  QPalette palette(face, face);
  palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE0));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  return palette;
}

}  // namespace

void SetUpApplication(const QString& title, const files::Path& program_file) {
  application_title = title;
  application_file = program_file;

  QApplication::setStyle("Fusion");
  QApplication::setPalette(LightPalette());
  // Tooltips keep a palette of their own, which the application's does not replace.
  QToolTip::setPalette(LightPalette());
  QFont font(QStringList{"Arial", "Liberation Sans"});
  // A size in pixels does not grow with the screen's dots per inch, as one in points would.
  font.setPixelSize(13);
  QApplication::setFont(font);
}

const QString& ApplicationTitle() { return application_title; }

const files::Path& ProgramFile() { return application_file; }

// This also runs handlers for waiting input, so the calling handler can be entered again before it
// returns.
void ProcessMessages() { QApplication::processEvents(); }

void SetScreenCursor(Cursor cursor) {
  // Qt stacks override cursors. Removing the old one first keeps at most one, so a single
  // crDefault ends any number of crHourGlass calls.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (cursor == crHourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CentreOnScreen(QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  const QPoint corner = screen.center() - window.rect().center();
  // A window larger than the screen starts at the top left corner instead of beyond it.
  window.move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}

QString ToQString(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), std::ssize(bytes));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(view);
  // One bad sequence turns the whole text to Latin-1. The byte 0xFC never occurs in UTF-8, so a
  // text that holds it is read again and shows it as ü.
  return utf8.hasError() ? QString::fromLatin1(view) : text;
}

}  // namespace forms
