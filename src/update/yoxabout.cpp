/*
 * Builds the About window once, in the constructor, from a panel with two pictures and two labels
 * and an OK button below it. The version label starts empty and gets its text when the form is
 * activated.
 */
#include "update/yoxabout.h"

#include <QFrame>

#include "update/pictures.h"

namespace update {
namespace {

using forms::Label;

void AddImage(QWidget* panel, const char* name, const QRect& place, const QPixmap& picture) {
  auto* image = new QLabel(panel);
  image->setObjectName(name);
  image->setGeometry(place);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setPixmap(picture);
}

}  // namespace

TAbout::TAbout(QWidget* owner) : TForm(owner, "About", "About", {322, 442}) {
  // The plain pointers need no delete: Qt destroys the panel with the form, and the panel's
  // children with the panel.
  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(8, 8, 297, 353);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  AddImage(Panel1, "Image1", {12, 8, 273, 240}, IslandPicture());
  // This place lies within that of Image1. The later sibling is stacked on top, so the order of
  // the two calls matters.
  AddImage(Panel1, "Image2", {32, 148, 65, 61}, ProgramIcon());

  auto* lbProductName =
      new Label(Panel1, "lbProductName", {32, 256, 238, 22}, "Update Quorlo Area Files");
  QPalette lime = lbProductName->palette();
  lime.setColor(QPalette::Window, Qt::green);
  lbProductName->setPalette(lime);
  lbProductName->AsHeading(19);
  lbVersion = (new Label(Panel1, "lbVersion", {104, 288, 100, 18}, ""))->AsHeading(16);

  AddButton(this, "OKButton", ButtonKind::kOk, {119, 370}, "&OK",
            "Close ''About Update Quorlo Area Files''", [] {});
}

void TAbout::FormActivate() { lbVersion->SetCaption("Version 1.32a XP Interim"); }

}  // namespace update
