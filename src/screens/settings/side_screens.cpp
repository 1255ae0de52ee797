/*
 * Implements four small screens: an editor for a chore reminder, a share panel, a page of
 * captioned pictures and a credits page. The first three get their input in Setup by casting the
 * shared settings pointer to their own type, and their later hooks read what Setup stored. The
 * reminder text passes a length check and then goes to the callback from the settings. The picture
 * page compares its pictures with its frames before filling them, and can bring several labels to
 * one common font size.
 */
#include "screens/settings/side_screens.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include "controls/animation_helper.h"
#include "controls/theme.h"
#include "controls/tq_tween.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/app_links.h"

namespace kelvo {

SendChoreReminderScreen::SendChoreReminderScreen(QQuickItem* parent) : BaseFadeInFadeOutResultDialog(parent) {}

void SendChoreReminderScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto reminder = std::dynamic_pointer_cast<SendChoreReminderScreenSettings>(settings);
  // The cast gives null for settings of another type; the name and the callback then stay unset.
  if (!reminder) return;
  m_name = reminder->name;
  m_blockResult = reminder->ResultAction;
}

void SendChoreReminderScreen::SetLocalization() {
  BaseFadeInFadeOutResultDialog::SetLocalization();
  Heading->SetText(Tr("SEND_CHORE_REMINDER_SCREEN_TITLE"));
  if (OKButton) OKButton->SetText(Tr("COMMON_SEND"));
}

// Reads m_name, so the ready-made text carries the name only if Setup has run before.
void SendChoreReminderScreen::OnStart() { MessageEdit->SetText(Tr("NOTIFICATION_CHORES_NOW_REMINDER", m_name)); }

bool SendChoreReminderScreen::CanInvokeResultBlock() {
  // The size counts UTF-16 units, not visible characters: an emoji that takes two units fills the
  // limit of 200 after 100 of them. Lengths 0 and 201 are refused with different texts, while a
  // single blank passes.
  const qsizetype length = MessageEdit->Text().size();
  if (length >= 1 && length <= kLongestMessage) return true;
  ShowAlert(Tr("SEND_CHORE_REMINDER_SCREEN_ERROR_TITLE"), length == 0
                                                              ? Tr("SEND_CHORE_REMINDER_SCREEN_NOMESSAGE_TEXT")
                                                              : Tr("SEND_CHORE_REMINDER_SCREEN_MESSAGE_TOO_LONG"));
  return false;
}

// Checks nothing itself, so CanInvokeResultBlock must have agreed first and Setup must have stored
// a callback.
void SendChoreReminderScreen::InvokeResultBlock() { m_blockResult(MessageEdit->Text()); }

ShareItScreen::ShareItScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ShareItScreen::Setup(const ScreenSettingsPtr& settings) {
  m_settings = std::dynamic_pointer_cast<ShareItScreenSettings>(settings);
  connect(Back, &Button::Clicked, this, &ShareItScreen::Hide);
}

void ShareItScreen::SetLocalization() {
  // Setup keeps a null pointer when the cast fails, hence the test here.
  Info->SetText(m_settings ? m_settings->Message : QString());
  TapToShare->SetText(Tr("SHARE_IT_TAP_TO_SHARE"));
  SetButtonTitle(Back, Tr("COMMON_BACK"));
  m_failureTitle = Tr("SHARE_IT_ALERT_FAILURE_TITLE");
  m_failureMessage = Tr("SHARE_IT_ALERT_FAILURE_MESSAGE");
  m_failureRepeat = Tr("SHARE_IT_ALERT_FAILURE_REPEATE");
  m_failureAbort = Tr("SHARE_IT_ALERT_FAILURE_ABORT");
}

void ShareItScreen::DoPanelShowing() {
  // A showing that comes after Hide must not slide the content in again while it fades.
  if (!m_hiding) AnimationHelper::MoveInPointFromDown(shareItScreen, {0, 0}, kSlideTime);
}

void ShareItScreen::DoPanelShown() {}

void ShareItScreen::Hide() {
  // exchange returns the old value: the first call gets false and goes on, a second gets true and
  // leaves, so the panel is popped once.
  if (std::exchange(m_hiding, true)) return;
  AnimationHelper::TransparentHide(this, kSlideTime);
  PopPanel(true);
}

ScreenShotScreen::ScreenShotScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ScreenShotScreen::Init() {
  _navBar = NavigationBarType::None;
  _showLock = false;
  _showHelp = false;
}

void ScreenShotScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto shots = std::dynamic_pointer_cast<ScreenShotScreenSettings>(settings);
  // The pictures then stay empty, which DoPanelShowing takes for a mismatch as soon as the page
  // has a frame.
  if (!shots) return;
  m_screenshotpath = shots->ScreenShotPath;
  m_textures = shots->Textures;
  m_time = shots->SSTime;
}

std::pair<QString, QString> ScreenShotScreen::SplitCaption(const QString& caption) {
  // The search starts at the second character, so a leading blank never yields an empty first
  // word. "Earn money daily" gives "Earn" and "money daily"; " Pay now" gives " Pay" and "now".
  const qsizetype blank = caption.indexOf(' ', 1);
  if (blank < 0) return {caption, {}};
  return {caption.left(blank), caption.mid(blank + 1)};
}

namespace {

constexpr int kSmallestFont = 10;
constexpr int kLargestFont = 1000;
constexpr double kUsableShare = 0.95;

// The largest size at which the label's text fits most of its box, wrapped as the label wraps; 0 for none.
int BestFitFontSize(const Label& label) {
  double scale = 1;
  for (const QQuickItem* item = &label; item; item = item->parentItem()) scale *= item->scale();
  const QSizeF room = label.size() * kUsableShare / (scale > 0 ? scale : 1);
  // True when either side is zero or less, as for a label that has no size yet.
  if (room.isEmpty()) return 0;
  const bool bold = label.property("bold").toBool();
  QFont font{QString(bold ? Theme::BoldFont : Theme::Font)};
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  // Unhinted widths grow evenly with the size, which the bisection below counts on.
  font.setHintingPreference(QFont::PreferNoHinting);
  const int flags = label.property("wrap").toBool() ? Qt::TextWordWrap : 0;
  const auto fits = [&](int size) {
    font.setPixelSize(size);
    // The height is practically unlimited, so the text wraps at the width alone and its true
    // height comes out. Word wrap doesn't break inside a word, so a single word that is too long
    // shows up as excess width.
    const QSizeF needed =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(), QSizeF(room.width(), 1e9)), flags, label.Text()).size();
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  // From here on low is known to fit, and every step of the loop keeps it so.
  if (!fits(kSmallestFont)) return 0;
  int low = kSmallestFont;
  int high = kLargestFont;
  while (low < high) {
    // Rounding up keeps the loop moving: with low 10 and high 11 the middle is 11, so either low
    // rises or high falls. Rounded down it would be 10, and a fit would leave both ends where they
    // were.
    const int middle = (low + high + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

void ScreenShotScreen::SetCommonFontSize(const QList<Label*>& labels) {
  // Runs layout work that is still pending, so that the labels have their final sizes before they
  // are measured.
  for (QQuickItem* item : findChildren<QQuickItem*>()) item->ensurePolished();
  int common = 0;
  for (const Label* label : labels) {
    const int size = label ? BestFitFontSize(*label) : 0;
    // Null labels and labels without room count as 0 and are passed over: sizes 40, 0 and 28 give
    // 28.
    if (size > 0 && (common == 0 || size < common)) common = size;
  }
  if (common == 0) return;
  for (Label* label : labels) {
    // A label that was passed over for lack of room gets the common size too.
    if (label) label->setProperty("size", common);
  }
}

void ScreenShotScreen::SetLocalization() {
  CTAText->SetText(Tr("SCREENSHOT_TEXT_CTA"));
  for (int index = 0; index < kCaptionCount; ++index) {
    // The number is padded to two digits, so the keys run from SCREENSHOT_TEXT_01 to
    // SCREENSHOT_TEXT_06.
    const auto [big, little] = SplitCaption(Tr(QString("SCREENSHOT_TEXT_%1").arg(index + 1, 2, 10, QChar('0'))));
    // The lists are filled from QML and may be shorter than the six captions; the captions left
    // over are dropped.
    if (index < static_cast<int>(BigTexts.size())) BigTexts[index]->SetText(big);
    if (index < static_cast<int>(LittleTexts.size())) LittleTexts[index]->SetText(little);
  }
}

void ScreenShotScreen::OnStart() {
  SetDirty();
  // NeedsLayout answers true from SetDirty until this callback runs.
  FrameLoop::Instance().Late(this, [this] { m_needsLayout = false; });
}

// The pictures come in the order of the shots; any other number is a mistake in whoever made them.
void ScreenShotScreen::DoPanelShowing() {
  if (m_textures.size() != static_cast<size_t>(ShotImages.size())) {
    Log::Error("the number of textures must match the number of shots");
    QCoreApplication::quit();
    // quit only asks the event loop to end, so without this return the loop below would still run
    // with lists of unequal length.
    return;
  }
  for (size_t index = 0; index < m_textures.size(); ++index)
    ShotImages[static_cast<qsizetype>(index)]->SetImage(m_textures[index]);
}

MoreScreen::MoreScreen(QQuickItem* parent) : BaseScreen(parent) {}

void MoreScreen::Init() {
  _navBar = NavigationBarType::Back;
  _showLock = false;
  _showHelp = false;
}

void MoreScreen::SetLocalization() {
  SetTitleStringId("MORE_SCREEN");
  CreditsButton->SetText(Tr("MORE_SCREEN_CREDITS"));
  PellDescription->SetText(Tr("MORE_SCREEN_PELL_DESCRIPTION"));
  MirelDescription->SetText(Tr("MORE_SCREEN_MIREL_DESCRIPTION"));
}

void MoreScreen::OnStart() { CreditsPanel->setVisible(true); }

// PressedPell and PressedMirel call this too, so all three open the same address.
void MoreScreen::PressedTolvane() { AppLinks::Open(AppLinks::MakersSite()); }

void MoreScreen::OnHyperlinkClicked(const QString& linkId) {
  const QString page = AppLinks::LicencePage(linkId);
  // A link without a licence page gives an empty string, and the click then does nothing.
  if (!page.isEmpty()) ShowWebView(page);
}

}  // namespace kelvo
