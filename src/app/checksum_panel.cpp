/*
 * Builds the checksum panel's widgets and lays them out, connecting no signals; the panel starts
 * hidden. Each of five rows has a name label, a read-only field, a Refresh button and a Copy
 * button. Below them are a row of the three all-at-once buttons and the verify field with its
 * button. Memo1 is created but kept hidden and out of the grid.
 */
#include "checksum_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace halvane {

ChecksumPanel::ChecksumPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnl_Hash"));
  // Fixed height, so showing or hiding the panel does not depend on the window's size.
  setFixedHeight(227);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 8, 8);
  // Four parallel tables indexed by row: they must keep the same order and five entries, to match
  // the loop bound and the btn_ arrays.
  const char* labels[] = {"MD5:", "SHA-1:", "SHA-256:", "SHA-384:", "SHA-512:"};
  const char* fields[] = {"txt_MD5", "txt_SHA1", "txt_SHA256", "txt_SHA384", "txt_SHA512"};
  const char* copies[] = {"btn_CopyMD5", "btn_CopySHA1", "btn_CopySHA256", "btn_CopySHA384", "btn_CopySHA512"};
  QLineEdit** targets[] = {&txt_MD5, &txt_SHA1, &txt_SHA256, &txt_SHA384, &txt_SHA512};
  for (int i = 0; i < 5; ++i) {
    const auto at = static_cast<size_t>(i);
    auto* label = new QLabel(QString::fromLatin1(labels[i]), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, i, 0);
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(fields[i]));
    field->setReadOnly(true);
    *targets[i] = field;
    grid->addWidget(field, i, 1);
    btn_Refresh[at] = new QPushButton(QStringLiteral("Refresh"), this);
    // Named Button1 to Button5 from the row number.
    btn_Refresh[at]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    grid->addWidget(btn_Refresh[at], i, 2);
    btn_Copy[at] = new QPushButton(QStringLiteral("Copy"), this);
    btn_Copy[at]->setObjectName(QLatin1String(copies[i]));
    grid->addWidget(btn_Copy[at], i, 3);
  }
  auto* buttons = new QHBoxLayout;
  btn_Generate = new QPushButton(QStringLiteral("Refresh all"), this);
  btn_Generate->setObjectName(QStringLiteral("btn_Generate"));
  btn_CopyAll = new QPushButton(QStringLiteral("Copy all"), this);
  btn_CopyAll->setObjectName(QStringLiteral("btn_CopyAll"));
  Button6 = new QPushButton(QStringLiteral("Clear all"), this);
  Button6->setObjectName(QStringLiteral("Button6"));
  buttons->addWidget(btn_Generate);
  buttons->addWidget(btn_CopyAll);
  buttons->addWidget(Button6);
  buttons->addStretch(1);
  // Row 5, spanning columns 1 to 3 under the fields and buttons.
  grid->addLayout(buttons, 5, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Verify:"), this), 6, 0, Qt::AlignRight);
  txt_Verify = new QLineEdit(this);
  txt_Verify->setObjectName(QStringLiteral("txt_Verify"));
  grid->addWidget(txt_Verify, 6, 1);
  btn_Verify = new QPushButton(QStringLiteral("Verify"), this);
  btn_Verify->setObjectName(QStringLiteral("btn_Verify"));
  grid->addWidget(btn_Verify, 6, 2);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->hide();
  // Only the field column takes extra width.
  grid->setColumnStretch(1, 1);
  hide();
}

}  // namespace halvane
