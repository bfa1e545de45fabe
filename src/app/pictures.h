// The tool bar pictures, drawn for this program, in 20 and 40 pixels.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace halvane {

// Indices into both picture lists. In the 40-pixel list the first two are
// "secure_ok" and "secure_err" instead of "padlock" and "key".
enum Picture {
  picPadlock = 0,
  picKey,
  picAdd,
  picClipboard,
  picCalc,
  picGears,
  picDelete,
  picClipboardCopy,
  picToolEraser,
  kPictureCount
};

QString pictureName(int index, int size);  // "padlock" ... ; "secure_ok" for index 0 at 40 pixels
QPixmap picture(int index, int size);      // size 20 or 40; null for an index out of range

// The tool bar buttons show their pictures at 20 by 20 logical pixels. A
// screen of more than 150 pixels per inch gets the 40-pixel list, drawn at the
// same logical size with twice the detail (device pixel ratio 2).
inline constexpr int kToolBarPictureSize = 20;
int pictureListSize(qreal pixelsPerInch);  // 40 above 150 pixels per inch, else 20
QPixmap toolBarPicture(int index, qreal pixelsPerInch);

// The pictures of the About box: the product picture, and the second one for screens above 120 dpi.
// The second is drawn at twice the resolution (device pixel ratio 2), so both
// show as 160 by 221.
QPixmap productPicture(bool highDpi);
// The program's icon, in the sizes desktops ask for.
QIcon applicationIcon();
// Pixels per inch of the primary screen: logical DPI times the device pixel
// ratio. Above 150 the tool bars take the 40-pixel pictures; above 120 the
// About box takes its second picture.
qreal screenPixelsPerInch();

}  // namespace halvane
