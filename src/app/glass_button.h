// TGlassButton: a tool bar button with a glossy face, a frame and a pressed
// colour, the picture left of the caption.
#pragma once

#include <QColor>
#include <QToolButton>

namespace halvane {

class TGlassButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TGlassButton(QWidget* parent = nullptr);

  // Light values by default: face (232, 239, 247), frame (98, 162, 228), pressed (201, 224, 247).
  QColor Color() const { return color_; }
  void SetColor(const QColor& c);
  QColor ColorFrame() const { return frame_; }
  void SetColorFrame(const QColor& c);
  QColor ColorDown() const { return down_; }
  void SetColorDown(const QColor& c);
  // The caption's colour; an invalid colour (the default) follows the palette's window text.
  QColor FontColor() const { return text_; }
  void SetFontColor(const QColor& c);
  // Distance of the picture from the button's top and left edges (6 by default).
  int PictureOffset() const { return offset_; }
  void SetPictureOffset(int offset);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_{232, 239, 247};
  QColor frame_{98, 162, 228};
  QColor down_{201, 224, 247};
  QColor text_;
  int offset_ = 6;
};

}  // namespace halvane
