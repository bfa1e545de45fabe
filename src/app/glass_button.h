// TGlassButton: a tool bar button with a glossy face, a frame and a pressed
// colour, the picture left of the caption.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QToolButton>

namespace halvane {

class TGlassButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TGlassButton(QWidget* parent = nullptr);

  // The light theme's colours, which every button has until told otherwise.
  static constexpr QColor kLightColor{232, 239, 247};
  static constexpr QColor kLightColorFrame{98, 162, 228};
  static constexpr QColor kLightColorDown{201, 224, 247};
  void SetLightColors();  // face, frame and pressed colour of the light theme

  // Shows the picture at its device-independent size (a 40-pixel picture of
  // device pixel ratio 2 takes 20 by 20).
  void SetPicture(const QPixmap& picture);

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
  // The face while the mouse is over the enabled button: lighter than Color().
  QColor HotColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = kLightColor;
  QColor frame_ = kLightColorFrame;
  QColor down_ = kLightColorDown;
  QColor text_;
  int offset_ = 6;
};

}  // namespace halvane
