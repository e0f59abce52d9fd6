#pragma once

#include <vector>

#include "platform/dbase/table.h"
#include "platform/forms/file_controls.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "update/records/operator.h"

namespace update {

class TPassForm;

constexpr const char* kApplicationTitle = "Update Q7RUN Quorlo Area Files";

// The main window. The operator chooses the data directory here and starts the update run, which
// takes place from beginning to end inside the Update button's handler.
class TUpdateArea : public forms::TForm, public StatusLine {
 public:
  TUpdateArea();

  // The windows that a run shows. They must be set before the first run.
  void SetPassWindows(TPassForm& authority, std::vector<TPassForm*> islands);

  // The directory last accepted, through which all files are reached. Empty until there is one.
  const files::Path& DataPath() const { return data_path_; }

  // The same for display only: in capitals, and cut to 80 characters.
  QString DataDir() const;

  void ShowStatus(std::string_view text) override;

 private:
  int AddMenu();  // answers its height
  void AddDirectoryControls(QWidget* client);
  void ShowDirectory();

  void FormActivate() override;
  void FormClose() override;
  void DriveComboBox1Change();
  void DirectoryListBox1Click();
  void OKButtonClick();
  void ExitButtonClick();
  void FileExitItemClick();
  void HelpAboutItemClick();

  bool AcceptDirectory();
  void RunUpdate();

  void ChangeWales();
  void ChangeIreland();
  void ChangeScotland();
  void ChangeEngland();
  void ChangeEngland2();

  forms::Label* Label1;  // the status line
  forms::Label* lbPath;
  forms::DriveComboBox* DriveComboBox1;
  forms::DirectoryListBox* DirectoryListBox1;
  forms::FileListBox* FileListBox1;
  forms::FilterComboBox* FilterComboBox1;
  dbase::Table tbAreaMast;
  dbase::Table tbAreaTran;

  files::Path data_path_;
  TPassForm* authority_window_ = nullptr;
  std::vector<TPassForm*> island_windows_;
};

}  // namespace update
