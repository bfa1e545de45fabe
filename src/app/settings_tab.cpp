// The Settings tab's choices and how they load from and store to the settings.
#include "app/settings_tab.h"

#include "engine/hvcipher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace halvane {

SettingsTab::SettingsTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 16);
  grid->setVerticalSpacing(10);
  auto* algorithmLabel = new QLabel(tr("Algorithm:"), this);
  grid->addWidget(algorithmLabel, 0, 0);
  cb_Algorithm = new QComboBox(this);
  cb_Algorithm->setObjectName(QStringLiteral("cb_Algorithm"));
  cb_Algorithm->setAccessibleName(tr("Algorithm"));
  algorithmLabel->setBuddy(cb_Algorithm);
  for (int i = 0; i < kAlgorithmCount; ++i) {
    const std::string_view name = AlgorithmName(i);
    QString item = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (i == 0) item = tr("%1 (default)").arg(item);
    cb_Algorithm->addItem(item);
  }
  grid->addWidget(cb_Algorithm, 0, 1, Qt::AlignLeft);
  auto* formatLabel = new QLabel(tr("File format:"), this);
  grid->addWidget(formatLabel, 1, 0);
  cb_Format = new QComboBox(this);
  cb_Format->setObjectName(QStringLiteral("cb_Format"));
  cb_Format->setAccessibleName(tr("File format"));
  formatLabel->setBuddy(cb_Format);
  cb_Format->addItem(tr("Classic"));
  cb_Format->addItem(tr("age (authenticated)"));
  cb_Format->setToolTip(
      tr("age files carry a salt and an integrity check, and open with the age tool; "
         "decryption reads both formats"));
  grid->addWidget(cb_Format, 1, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(tr("Output folder:"), this), 2, 0, Qt::AlignTop);
  radio_Select = new QRadioButton(tr("Select output folder before processing"), this);
  radio_Select->setObjectName(QStringLiteral("radio_Select"));
  radio_Same = new QRadioButton(tr("Use original folder as output folder"), this);
  radio_Same->setObjectName(QStringLiteral("radio_Same"));
  radio_Select->setChecked(true);
  auto* radios = new QVBoxLayout;
  radios->addWidget(radio_Select);
  radios->addWidget(radio_Same);
  grid->addLayout(radios, 2, 1);
  chk_Hex = new QCheckBox(tr("Hex encode output data"), this);
  chk_Hex->setObjectName(QStringLiteral("chk_Hex"));
  chk_Hex->setChecked(true);
  chk_Backup = new QCheckBox(tr("Backup original files"), this);
  chk_Backup->setObjectName(QStringLiteral("chk_Backup"));
  chk_Backup->setChecked(true);
  chk_Scrollbar = new QCheckBox(tr("Display horizontal scrollbar in text fields"), this);
  chk_Scrollbar->setObjectName(QStringLiteral("chk_Scrollbar"));
  grid->addWidget(chk_Hex, 3, 1);
  grid->addWidget(chk_Backup, 4, 1);
  grid->addWidget(chk_Scrollbar, 5, 1);
  // The working settings are read at start-up only: say so where they are chosen.
  // In the window's text colour: a note to be read, not a disabled control.
  lbl_NextStart = new QLabel(tr("Changes of the algorithm, output folder, hex and backup take effect the next time "
                                "Halvane starts. The file format applies at once."),
                             this);
  lbl_NextStart->setObjectName(QStringLiteral("lbl_NextStart"));
  lbl_NextStart->setWordWrap(true);
  grid->addWidget(lbl_NextStart, 6, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(7, 1);
  // The wrapped note is never narrower than the widest choice above it: its
  // height at that width counts in the window's minimum.
  int choices = 0;
  for (QWidget* choice : std::initializer_list<QWidget*>{cb_Algorithm, cb_Format, radio_Select, radio_Same, chk_Hex,
                                                         chk_Backup, chk_Scrollbar})
    choices = std::max(choices, choice->sizeHint().width());
  lbl_NextStart->setMinimumHeight(lbl_NextStart->heightForWidth(choices));
  connect(chk_Scrollbar, &QCheckBox::clicked, this, &SettingsTab::scrollbarClicked);
  connect(cb_Format, &QComboBox::currentIndexChanged, this, [this](int index) {
    const int format = index == 1 ? 1 : 0;
    cb_Algorithm->setEnabled(format == 0);
    emit formatChanged(format);
  });
}

void SettingsTab::load(const MainSettings& settings) {
  cb_Format->setCurrentIndex(settings.format);
  cb_Algorithm->setCurrentIndex(settings.algorithm >= 0 && settings.algorithm < kAlgorithmCount ? settings.algorithm
                                                                                                : -1);
  chk_Backup->setChecked(settings.backup);
  chk_Hex->setChecked(settings.hex);
  chk_Scrollbar->setChecked(settings.scrollbar);
  (settings.select ? radio_Select : radio_Same)->setChecked(true);
}

void SettingsTab::store(MainSettings& settings) const {
  settings.algorithm = cb_Algorithm->currentIndex();
  settings.format = cb_Format->currentIndex();
  settings.select = radio_Select->isChecked();
  settings.backup = chk_Backup->isChecked();
  settings.hex = chk_Hex->isChecked();
  settings.scrollbar = chk_Scrollbar->isChecked();
}

}  // namespace halvane
