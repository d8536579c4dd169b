/*
 * Builds a modal dialog with a sunken panel holding the program icon beside a column of product,
 * version and rights labels, then a hidden label and an OK button that accepts the dialog. The
 * constructor only lays out empty labels. setTexts fills them, finding each label by its object
 * name, once at construction and again on every show.
 */
#include "about_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/version.h"
#include "titles.h"

namespace kpps {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("FmAbout");
  setWindowTitle("About");
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName("aboutPanel");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  auto* icon = new QLabel(panel);
  icon->setObjectName("ProgramIcon");
  // The application's window icon when one is set, else the style's standard computer icon, so the
  // panel always shows some picture.
  const QIcon programIcon = qApp->windowIcon().isNull()
                                ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                : qApp->windowIcon();
  icon->setPixmap(programIcon.pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);

  auto* product = new QLabel(panel);
  product->setObjectName("aboutProduct");
  QFont productFont;
  productFont.setBold(true);
  productFont.setPointSize(11);
  product->setFont(productFont);
  auto* version = new QLabel(panel);
  version->setObjectName("aboutVer");
  auto* rights = new QLabel(panel);
  rights->setObjectName("aboutCopyright");

  auto* texts = new QVBoxLayout;
  texts->addWidget(product);
  texts->addWidget(version);
  texts->addSpacing(12);
  texts->addWidget(rights);
  // The stretch keeps the three labels at the top of the column, level with the icon.
  texts->addStretch();
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->setContentsMargins(16, 16, 24, 16);
  panelLayout->setSpacing(16);
  panelLayout->addWidget(icon);
  // Stretch factor 1 gives the text column any width the panel has beyond the icon's.
  panelLayout->addLayout(texts, 1);

  // Manufacturer's panel: part of the box but never shown to customers.
  auto* manufacture = new QLabel("Manufacture", this);
  manufacture->setObjectName("differenceUser");
  manufacture->hide();

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(manufacture);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // The dialog takes its layout's size hint and cannot be resized, so it grows or shrinks to fit
  // the texts whenever they change.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTexts();
}

void AboutBox::showEvent(QShowEvent* event) {
  setTexts();
  QDialog::showEvent(event);
}

void AboutBox::setTexts() {
  // The labels are looked up by the object names given in the constructor, so the two sets of
  // names must stay the same.
  findChild<QLabel*>("aboutProduct")->setText(kProductName);
  // The release version goes in the version line, and the build version goes in the rights text
  // below it.
  findChild<QLabel*>("aboutVer")->setText(QStringLiteral("Version %1 (Customer)").arg(kReleaseVersion));
  findChild<QLabel*>("aboutCopyright")
      ->setText(QStringLiteral("Copyright \u00A9 Malvoria. All rights reserved.\nBuild %1").arg(kProgramVersion));
}

}  // namespace kpps
