// What all the program's windows have in common.
#pragma once

#include <QString>
#include <string_view>

#include "platform/files/file.h"

class QWidget;

namespace forms {

// Call this once the QApplication exists and before any window does. The windows have black text
// in fixed places, so they keep one light look whatever the desktop's theme.
void SetUpApplication(const QString& title, const files::Path& program_file);

const QString& ApplicationTitle();
const files::Path& ProgramFile();

// Lets the windows repaint in the middle of a handler.
void ProcessMessages();

// The mouse cursor over all windows. It stays until it is set again.
enum Cursor { crDefault, crHourGlass };
void SetScreenCursor(Cursor cursor);

void CentreOnScreen(QWidget& window);

// Reads UTF-8, as file names are. What is not valid as such, like text from a table, is Latin-1.
QString ToQString(std::string_view bytes);

}  // namespace forms
