/*
 * Fills a set of framed pictures with captions and finds one font size that suits a group of
 * labels. Setup takes the pictures from the settings, SetLocalization splits each caption over a
 * big and a little label, and DoPanelShowing puts the pictures in their frames or quits the app
 * when the counts differ. SetCommonFontSize measures each label by binary search and applies the
 * smallest result to the whole group.
 */
#include "screens/settings/screen_shot_screen.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include "controls/theme.h"
#include "platform/frame_loop.h"
#include "platform/log.h"
#include "platform/text_table.h"

namespace kelvo {

ScreenShotScreen::ScreenShotScreen(QQuickItem* parent) : BaseScreen(parent) {}

void ScreenShotScreen::Init() {
  _navBar = NavigationBarType::None;
  _showLock = false;
  _showHelp = false;
}

void ScreenShotScreen::Setup(const ScreenSettingsPtr& settings) {
  const auto shots = std::dynamic_pointer_cast<ScreenShotScreenSettings>(settings);
  // Settings of another type, or none, leave the members at their defaults; the picture list then
  // stays empty.
  if (!shots) return;
  m_screenshotpath = shots->ScreenShotPath;
  m_textures = shots->Textures;
  m_time = shots->SSTime;
}

std::pair<QString, QString> ScreenShotScreen::SplitCaption(const QString& caption) {
  // The search starts at index 1, so a leading blank never yields an empty first part. "Plan your
  // week" becomes "Plan" and "your week".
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
  // A combined scale of zero or less is treated as 1, which keeps the division defined.
  const QSizeF room = label.size() * kUsableShare / (scale > 0 ? scale : 1);
  if (room.isEmpty()) return 0;
  const bool bold = label.property("bold").toBool();
  QFont font{QString(bold ? Theme::BoldFont : Theme::Font)};
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setHintingPreference(QFont::PreferNoHinting);
  const int flags = label.property("wrap").toBool() ? Qt::TextWordWrap : 0;
  const auto fits = [&](int size) {
    font.setPixelSize(size);
    // The height of 1e9 leaves wrapped text free to grow downwards, so that its true height can be
    // compared with the room. The width is compared too, because word wrap does not break a single
    // word that is too long.
    const QSizeF needed =
        QFontMetricsF(font).boundingRect(QRectF(QPointF(), QSizeF(room.width(), 1e9)), flags, label.Text()).size();
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  // Establishes what the search relies on: the size in `low` is known to fit.
  if (!fits(kSmallestFont)) return 0;
  int low = kSmallestFont;
  int high = kLargestFont;
  while (low < high) {
    // Rounding up guarantees progress. With low 10 and high 11 the middle is 11; rounding down
    // would give 10, and a fitting 10 would repeat forever.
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
  // Pending polish work can still change item sizes, so it is run before any label is measured.
  for (QQuickItem* item : findChildren<QQuickItem*>()) item->ensurePolished();
  int common = 0;
  for (const Label* label : labels) {
    const int size = label ? BestFitFontSize(*label) : 0;
    // Zero means no size fitted and is left out of the minimum. Results of 40, 0 and 28 give 28,
    // which is then set on all three labels.
    if (size > 0 && (common == 0 || size < common)) common = size;
  }
  if (common == 0) return;
  for (Label* label : labels) {
    if (label) label->setProperty("size", common);
  }
}

void ScreenShotScreen::SetLocalization() {
  CTAText->SetText(Tr("SCREENSHOT_TEXT_CTA"));
  for (int index = 0; index < kCaptionCount; ++index) {
    // The number is padded to two digits, so index 0 reads SCREENSHOT_TEXT_01 and the last index
    // reads SCREENSHOT_TEXT_06.
    const auto [big, little] = SplitCaption(Tr(QString("SCREENSHOT_TEXT_%1").arg(index + 1, 2, 10, QChar('0'))));
    // The QML may supply fewer labels than there are captions; the surplus text is dropped.
    if (index < static_cast<int>(BigTexts.size())) BigTexts[index]->SetText(big);
    if (index < static_cast<int>(LittleTexts.size())) LittleTexts[index]->SetText(little);
  }
}

void ScreenShotScreen::OnStart() {
  SetDirty();
  // NeedsLayout() stays true from here until this callback runs.
  FrameLoop::Instance().Late(this, [this] { m_needsLayout = false; });
}

// The pictures come in the order of the shots; any other number is a mistake in whoever made them.
void ScreenShotScreen::DoPanelShowing() {
  // The check must come before the loop, which uses an index into one list to reach into the
  // other.
  if (m_textures.size() != static_cast<size_t>(ShotImages.size())) {
    Log::Error("the number of textures must match the number of shots");
    // quit() only asks the event loop to end and then returns, hence the explicit return after it.
    QCoreApplication::quit();
    return;
  }
  for (size_t index = 0; index < m_textures.size(); ++index)
    ShotImages[static_cast<qsizetype>(index)]->SetImage(m_textures[index]);
}

}  // namespace kelvo
