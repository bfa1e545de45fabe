// The Text tab's panes and tool bars, the text operations between the panes
// and the settings it keeps (the pane width, the scroll bars).
#include "app/text_tab.h"

#include "age/key_forms.h"
#include "app/form_parts.h"
#include "app/glass_button.h"
#include "app/job_keys.h"
#include "app/pictures.h"
#include "app/theme.h"
#include "core/pane_text.h"
#include "text/process_text_dialog.h"
#include "text/text_pane.h"
#include "widgets/message_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace halvane {

namespace {

TextPane* textPane(QWidget* parent, const char* name) {
  auto* t = new TextPane(parent);
  t->setObjectName(QLatin1String(name));
  t->setFrameShape(QFrame::NoFrame);
  // Tab goes on to the next control instead of staying in the pane; a tab
  // character still comes in by pasting.
  t->setTabChangesFocus(true);
  outlineFocus(t);
  return t;
}

// One pane: its tool bar, a line, its caption, its text.
QWidget* pane(QSplitter* splitter, const char* name, const QList<TGlassButton*>& buttons,
              const QList<int>& separatorsAfter, const char* labelName, const QString& caption, const char* textName,
              TextPane*& text) {
  auto* w = new QWidget(splitter);
  w->setObjectName(QLatin1String(name));
  // No narrower than its tool bar: every button with its caption stays whole.
  auto* col = new QVBoxLayout(w);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  col->addWidget(toolBar(w, buttons, separatorsAfter));
  col->addWidget(underline(w));
  auto* label = new QLabel(caption, w);
  label->setObjectName(QLatin1String(labelName));
  label->setContentsMargins(6, 3, 6, 3);
  col->addWidget(label);
  text = textPane(w, textName);
  text->setAccessibleName(caption);
  label->setBuddy(text);
  col->addWidget(text, 1);
  return w;
}

// Through the pane's own paste, which shows a long line in rows.
void pasteInto(TextPane* t) { t->paste(); }

void copyAll(TextPane* t) {
  t->selectAll();
  QGuiApplication::clipboard()->setText(t->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

}  // namespace

TextTab::TextTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tab_Text"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  Splitter2 = new QSplitter(Qt::Horizontal, this);
  Splitter2->setObjectName(QStringLiteral("Splitter2"));
  Splitter2->setChildrenCollapsible(false);

  btn_EncryptText = toolButton(this, "btn_EncryptText", tr("Encrypt "), tr("Encrypt text (F7)"));
  btn_Paste2 = toolButton(this, "btn_Paste2", {}, tr("Paste (Ctrl+V)"));
  btn_CopyText = toolButton(this, "btn_CopyText", {}, tr("Copy original text"));
  btn_ChecksumText = toolButton(this, "btn_ChecksumText", {}, tr("Checksum (F3)"));
  btn_ChecksumText->setCheckable(true);
  btn_ClearText = toolButton(this, "btn_ClearText", {}, tr("Clear text"));
  btn_DecryptText = toolButton(this, "btn_DecryptText", tr("Decrypt"), tr("Decrypt text (F8)"));
  btn_Paste3 = toolButton(this, "btn_Paste3", {}, tr("Paste (Ctrl+V)"));
  btn_CopyText2 = toolButton(this, "btn_CopyText2", {}, tr("Copy encrypted text"));
  btn_ClearText2 = toolButton(this, "btn_ClearText2", {}, tr("Clear text"));
  // Both panes' buttons are shown at once: each name says which pane it is for.
  const std::pair<TGlassButton*, QString> names[] = {
      {btn_EncryptText, tr("Encrypt")},
      {btn_Paste2, tr("Paste into original text")},
      {btn_CopyText, tr("Copy original text")},
      {btn_ChecksumText, tr("Checksum")},
      {btn_ClearText, tr("Clear original text")},
      {btn_DecryptText, tr("Decrypt")},
      {btn_Paste3, tr("Paste into encrypted text")},
      {btn_CopyText2, tr("Copy encrypted text")},
      {btn_ClearText2, tr("Clear encrypted text")},
  };
  for (const auto& [button, name] : names) button->setAccessibleName(name);

  pnl_Original =
      pane(Splitter2, "pnl_Original", {btn_EncryptText, btn_Paste2, btn_CopyText, btn_ChecksumText, btn_ClearText},
           {0, 2, 3}, "lbl_Original", tr("Original Text"), "txt_Original", txt_Original);
  Panel2 = pane(Splitter2, "Panel2", {btn_DecryptText, btn_Paste3, btn_CopyText2, btn_ClearText2}, {0, 2},
                "lbl_Encrypted", tr("Encrypted Text"), "txt_Encrypted", txt_Encrypted);
  Splitter2->addWidget(pnl_Original);
  Splitter2->addWidget(Panel2);
  Splitter2->setStretchFactor(1, 1);
  v->addWidget(Splitter2);

  connect(btn_Paste2, &QToolButton::clicked, this, [this] { pasteInto(txt_Original); });
  connect(btn_Paste3, &QToolButton::clicked, this, [this] { pasteInto(txt_Encrypted); });
  connect(btn_CopyText, &QToolButton::clicked, this, [this] { copyAll(txt_Original); });
  connect(btn_CopyText2, &QToolButton::clicked, this, [this] { copyAll(txt_Encrypted); });
  connect(btn_ClearText, &QToolButton::clicked, this, [this] { txt_Original->clear(); });
  connect(btn_ClearText2, &QToolButton::clicked, this, [this] { txt_Encrypted->clear(); });
  connect(btn_EncryptText, &QToolButton::clicked, this, &TextTab::encryptRequested);
  connect(btn_DecryptText, &QToolButton::clicked, this, &TextTab::decryptRequested);
  connect(btn_ChecksumText, &QToolButton::clicked, this, &TextTab::checksumToggled);
  // Tab goes through the left pane's bar and text, then the right one's.
  QWidget* const order[] = {btn_EncryptText, btn_Paste2, btn_CopyText,  btn_ChecksumText, btn_ClearText, txt_Original,
                            btn_DecryptText, btn_Paste3, btn_CopyText2, btn_ClearText2,   txt_Encrypted};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  connect(Splitter2, &QSplitter::splitterMoved, this, [this](int position) {
    proportion_ = {position, window()->width()};
  });
}

QList<TGlassButton*> TextTab::buttons() const {
  return {btn_EncryptText, btn_Paste2, btn_CopyText,  btn_ChecksumText, btn_ClearText,
          btn_DecryptText, btn_Paste3, btn_CopyText2, btn_ClearText2};
}

void TextTab::run(TextDirection direction, const Request& request) {
  const bool encrypt = direction == TextDirection::Encrypt;
  TextPane* source = encrypt ? txt_Original : txt_Encrypted;
  TextPane* target = encrypt ? txt_Encrypted : txt_Original;
  QWidget* owner = window();
  const QString text = source->text();
  const bool toKeys = encrypt && request.toKeys;
  const bool withIdentities = !encrypt && !request.identityFiles.isEmpty();
  // The password is wanted unless the text goes to keys, or identities may
  // open it; with none wanted only the text is checked (a stand-in passes
  // the password's checks).
  bool needsPassword = !toKeys;
  if (withIdentities && trimControls(request.password).isEmpty() && !trimControls(text).isEmpty())
    needsPassword = textNeedsPassword(text);
  const QString noPassword = QStringLiteral("-");
  QString problem = textProblem(direction, text, needsPassword ? request.password : noPassword,
                                needsPassword ? request.confirm : noPassword);
  if (!problem.isEmpty() && withIdentities && !trimControls(text).isEmpty())
    problem = tr("This text does not open with an identity: it needs the password.\n\n%1").arg(problem);
  if (!problem.isEmpty()) {
    MessageBox::warning(owner, problem);
    if (trimControls(text).isEmpty())
      focusToCorrect(source);
    else if (request.focusPassword)
      request.focusPassword();
    return;
  }
  if (encrypt && !toKeys && request.acceptPassword && !request.acceptPassword(request.password)) return;
  Tfrm_ProcessText::Job job;
  if (toKeys && !readJobRecipients(owner, request.recipientsFile, job.recipients)) return;
  // Each sealed identity file asks for its passphrase, for this operation only.
  if (withIdentities && readIdentityFiles(owner, request.identityFiles, job.identities) != IdentitiesRead::Ok) return;
  str_TextError.clear();
  job.direction = direction;
  job.algorithm = request.algorithm;
  job.format = request.format;
  job.input = paneToText(text);
  if (!toKeys) job.password = request.password;  // as typed
  job.look = target->look();
  TextOutcome outcome;
  std::unique_ptr<QTextDocument> shown;  // none after Cancel: the panes stay as they were
  {
    Tfrm_ProcessText dialog(*request.cipher, std::move(job), owner);
    dialog.exec();
    outcome = dialog.outcome();
    shown = dialog.takeDocument();
  }
  str_TextError = outcome.error;
  if (!str_TextError.isEmpty()) {
    MessageBox::error(owner, str_TextError);
    return;
  }
  target->adopt(std::move(shown));
}

void TextTab::load(const MainSettings& settings) {
  setTextWidth(settings.textWidth);
  setScrollbars(settings.scrollbar);
}

void TextTab::store(MainSettings& settings) const { settings.textWidth = textWidth(); }

void TextTab::setPictures(qreal pixelsPerInch, int offset) {
  showPictures({{btn_EncryptText, picPadlock},
                {btn_Paste2, picClipboard},
                {btn_CopyText, picClipboardCopy},
                {btn_ChecksumText, picCalc},
                {btn_ClearText, picToolEraser},
                {btn_DecryptText, picKey},
                {btn_Paste3, picClipboard},
                {btn_CopyText2, picClipboardCopy},
                {btn_ClearText2, picToolEraser}},
               pixelsPerInch, offset);
}

void TextTab::setChecksumPressed(bool pressed) { btn_ChecksumText->setChecked(pressed); }

void TextTab::paste() {
  if (TextPane* pane = focusedPane()) pane->paste();
}

void TextTab::selectAll() {
  if (TextPane* pane = focusedPane()) pane->selectAll();
}

QString TextTab::originalText() const { return txt_Original->text(); }

void TextTab::setScrollbars(bool both) {
  for (QPlainTextEdit* t : {txt_Original, txt_Encrypted}) {
    t->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    t->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
}

TextPane* TextTab::focusedPane() const {
  if (txt_Encrypted->hasFocus()) return txt_Encrypted;
  if (txt_Original->hasFocus()) return txt_Original;
  return nullptr;
}

int TextTab::textWidth() const { return laidOut_ ? Splitter2->sizes().value(0, pendingWidth_) : pendingWidth_; }

void TextTab::setTextWidth(int width) {
  pendingWidth_ = width;
  proportion_ = {width, window()->width()};
  Splitter2->setSizes({width, std::max(1, Splitter2->width() - width)});
}

void TextTab::fitTo(int windowWidth) {
  // The left pane keeps its share of the window, taken from the width it was
  // last given or dragged to, so that rounding never adds up.
  const auto [left, window] = proportion_;
  if (window > 0 && windowWidth != window) {
    pendingWidth_ = static_cast<int>((static_cast<qint64>(left) * windowWidth + window / 2) / window);
    Splitter2->setSizes({pendingWidth_, std::max(1, Splitter2->width() - pendingWidth_)});
  }
  if (windowWidth - 86 < textWidth()) setTextWidth(windowWidth / 2);
}

void TextTab::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (laidOut_) return;
  // The first showing lays the splitter out: give the left pane its width now.
  Splitter2->setSizes({pendingWidth_, std::max(1, width() - pendingWidth_)});
  laidOut_ = true;
}

}  // namespace halvane
