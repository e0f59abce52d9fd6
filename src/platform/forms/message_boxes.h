// Modal boxes in the middle of the screen. Their texts are plain, with LF or CR LF between lines.
//
// A box that comes unasked must not fall to a press that was meant for the window before it. It
// takes an answer only once it has been on screen for 0.7 s with no press. An earlier key press,
// mouse press or request to close is discarded and starts that time again. No box is answered by
// the repeats of a held key.
#pragma once

#include <QString>
#include <chrono>
#include <exception>
#include <functional>

class QWidget;

namespace forms {

enum class MessageKind { kError, kConfirmation };

// With the buttons OK and Cancel. True only if OK is pressed. This box follows from the operator's
// own press, so it takes an answer at once; the two below come unasked.
bool MessageDialog(QWidget& owner, MessageKind kind, const QString& text);

// Under the name of the program's file, with no icon and one button.
void ShowMessage(QWidget& owner, const QString& text);

// The default error box, under the application's title.
void ShowException(QWidget& owner, const std::exception& error);

// Where the boxes read the time. A test can put its own clock here.
extern std::function<std::chrono::steady_clock::time_point()> box_clock;

}  // namespace forms
