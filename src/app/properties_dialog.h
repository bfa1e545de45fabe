// Tfrm_Properties: what the desktop knows of one file or folder.
#pragma once

#include <QDialog>

namespace halvane {

class Tfrm_Properties : public QDialog {
  Q_OBJECT
 public:
  Tfrm_Properties(const QString& path, QWidget* owner);
};

}  // namespace halvane
