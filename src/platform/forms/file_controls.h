// The four lists with which the operator finds a directory. They hold real paths and only show
// them as text, so a name need not be valid in any encoding.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/directories.h"

namespace forms {

// The path from the root down to the current directory, and below it the subdirectories.
class DirectoryListBox : public QListWidget {
 public:
  explicit DirectoryListBox(QWidget* parent);

  const files::Path& Directory() const { return directory_; }
  const files::Listing& Contents() const { return contents_; }

  // Also makes it the process's current directory. If that throws, the list stays where it was.
  void SetDirectory(const files::Path& directory);

  // Opens the highlighted entry.
  void OpenCurrent();

  // An entry was clicked, or chosen with Space or Enter. Enter on the directory that is open
  // already goes to the window's default button instead.
  std::function<void()> on_click;

  // The list shows another directory now.
  std::function<void()> on_change;

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void AddEntry(const files::Path& path, int depth, QStyle::StandardPixmap picture);
  files::Path Highlighted() const;

  files::Path directory_ = "/";
  files::Listing contents_;
  std::vector<files::Path> entries_;
};

// For display only.
class FileListBox : public QListWidget {
 public:
  explicit FileListBox(QWidget* parent);

  void ShowFiles(const std::vector<std::string>& names, const std::string& mask);
};

class DriveComboBox : public QComboBox {
 public:
  explicit DriveComboBox(QWidget* parent);

  files::Path Drive() const;

  // Shows the drive on which `directory` lies.
  void Follow(const files::Path& directory);

 private:
  std::vector<files::Path> drives_ = files::Volumes();
};

class FilterComboBox : public QComboBox {
 public:
  // `filter` has descriptions and masks by turns, divided by |.
  FilterComboBox(QWidget* parent, const QString& filter);

  std::string Mask() const;
};

}  // namespace forms
