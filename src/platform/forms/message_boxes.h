// Modal boxes in the middle of the screen. Their texts are plain, with LF or CR LF between lines.
#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace forms {

enum class MessageKind { kError, kConfirmation };

// With the buttons OK and Cancel. True only if OK is pressed.
bool MessageDialog(QWidget& owner, MessageKind kind, const QString& text);

// Under the name of the program's file, with no icon and one button.
void ShowMessage(QWidget& owner, const QString& text);

// The default error box, under the application's title.
void ShowException(QWidget& owner, const std::exception& error);

}  // namespace forms
