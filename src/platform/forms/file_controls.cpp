/*
 * Provides the lists and boxes from which a directory, file, drive and mask are chosen.
 * SetDirectory enters a directory, keeps its listing in contents_, rebuilds the rows and then
 * calls on_change. The other controls are not touched from there: ShowFiles and Follow have to be
 * called with the new names and directory. Rows and items are tied to their paths by index.
 */
#include "platform/forms/file_controls.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/forms/application.h"

namespace forms {
namespace {

constexpr int kItemHeight = 16;
constexpr int kIndentRole = Qt::UserRole;
constexpr int kIndentStep = 6;
constexpr int kDeepestIndent = 60;

// Rows of one height, each as wide as the list and indented as its item says.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 private:
  QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                 const QModelIndex& /*index*/) const override {
    // The width of 1 keeps a long name from stretching the rows beyond the list.
    return {1, kItemHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented = option;
    indented.rect.adjust(index.data(kIndentRole).toInt(), 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

void UseRows(QListWidget& list) {
  // A list does not own its delegate, so the delegate is made its child and goes when it does.
  list.setItemDelegate(new RowDelegate(&list));
  list.setIconSize({kItemHeight, kItemHeight});
}

QListWidgetItem* AddRow(QListWidget& list, QStyle::StandardPixmap picture, std::string_view name) {
  // Naming the list as parent appends the item and makes the list its owner.
  return new QListWidgetItem(list.style()->standardIcon(picture), ToQString(name), &list);
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  UseRows(*this);
  connect(this, &QListWidget::clicked, this, [this] { on_click(); });
}

void DirectoryListBox::SetDirectory(const files::Path& directory) {
  // This may throw, so it comes before any change: after a failure the old rows, paths and
  // directory still stand.
  contents_ = files::EnterDirectory(directory);
  directory_ = directory;
  clear();
  entries_.clear();

  files::Path ancestor;
  for (const files::Path& name : directory_) {
    // The row count doubles as the depth. For "/home/ann" the rows are "/", "/home" and
    // "/home/ann" at depths 0, 1 and 2, and the directories inside follow at depth 3.
    AddEntry(ancestor /= name, count(), QStyle::SP_DirOpenIcon);
  }
  const int depth = count();
  for (const std::string& name : contents_.directories) {
    AddEntry(directory_ / name, depth, QStyle::SP_DirClosedIcon);
  }
  // The last ancestor is the open directory itself.
  setCurrentRow(depth - 1);
  scrollToItem(currentItem(), PositionAtCenter);
  // Called last, so that the handler finds the rows, directory_ and contents_ all up to date.
  on_change();
}

void DirectoryListBox::OpenCurrent() { SetDirectory(Highlighted()); }

void DirectoryListBox::AddEntry(const files::Path& path, int depth,
                                QStyle::StandardPixmap picture) {
  // The root has no file name, so it is shown as the path itself.
  const files::Path name = path.has_filename() ? path.filename() : path;
  // Depth 3 is indented by 18 pixels. From depth 10 on it stays at 60, which leaves room for the
  // names.
  AddRow(*this, picture, name.native())
      ->setData(kIndentRole, std::min(depth * kIndentStep, kDeepestIndent));
  // Row n stands for entries_[n], so rows and paths must be added and cleared together.
  entries_.push_back(path);
}

files::Path DirectoryListBox::Highlighted() const {
  // Without a current row, the open directory is the answer.
  return currentRow() < 0 ? directory_ : entries_.at(static_cast<std::size_t>(currentRow()));
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Space counts as a click on any row, Enter only where it would lead to another directory. On
  // the open one, Enter goes to the base class like other keys.
  if (event->key() == Qt::Key_Space || (enter && Highlighted() != directory_)) {
    on_click();
  } else {
    QListWidget::keyPressEvent(event);
  }
}

// The first click has rebuilt the list, so the second would open whatever now lies under it.
void DirectoryListBox::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) { UseRows(*this); }

void FileListBox::ShowFiles(const std::vector<std::string>& names, const std::string& mask) {
  clear();
  for (const std::string& name : names) {
    if (files::MatchesMask(name, mask)) AddRow(*this, QStyle::SP_FileIcon, name);
  }
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  for (const files::Path& drive : drives_) {
    // Items are added in the order of drives_, so an item's index is also that of its drive. Drive
    // and Follow depend on this.
    addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), ToQString(drive.native()));
  }
}

files::Path DriveComboBox::Drive() const {
  return drives_.at(static_cast<std::size_t>(currentIndex()));
}

void DriveComboBox::Follow(const files::Path& directory) {
  // The drives are sorted, so the last one that leads to the directory is the innermost.
  for (int i = 0; const files::Path& drive : drives_) {
    // Whole path elements are compared: "/media/a" leads to "/media/a/b" but not to "/media/ab".
    // The root matches as well, and a longer match later in the list overrides it.
    if (std::ranges::mismatch(drive, directory).in1 == drive.end()) setCurrentIndex(i);
    ++i;
  }
}

FilterComboBox::FilterComboBox(QWidget* parent, const QString& filter) : QComboBox(parent) {
  const QStringList parts = filter.split('|');
  // Labels and masks alternate: "Text|*.txt|All|*.*" gives two items, with the mask as the data of
  // each. A last label without a mask is left out.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) addItem(parts[i], parts[i + 1]);
}

std::string FilterComboBox::Mask() const { return currentData().toString().toStdString(); }

}  // namespace forms
