// The Settings tab: the algorithm, the file format, the output folder policy,
// hex encoding, backups and the text panes' scroll bar. It loads and stores
// them with the window's settings; the algorithm, output folder, hex and
// backup take effect at the next start, as the tab says; the file format and
// the scroll bar at once, through its signals.
#pragma once

#include "core/settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace halvane {

class SettingsTab : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsTab(QWidget* parent);

  QComboBox* cb_Algorithm = nullptr;
  QComboBox* cb_Format = nullptr;  // "Classic" (0) or "age (authenticated)" (1)
  QRadioButton* radio_Select = nullptr;
  QRadioButton* radio_Same = nullptr;
  QCheckBox* chk_Hex = nullptr;
  QCheckBox* chk_Backup = nullptr;
  QCheckBox* chk_Scrollbar = nullptr;
  QLabel* lbl_NextStart = nullptr;

  // The choices from the settings (an algorithm it does not list leaves the
  // box without a selection), and back as they stand.
  void load(const MainSettings& settings);
  void store(MainSettings& settings) const;

 signals:
  void scrollbarClicked(bool both);
  // The file format chosen: 0 classic, 1 age. With age the algorithm has no
  // part in new files, and its box is disabled.
  void formatChanged(int format);
};

}  // namespace halvane
