/*
 * Builds help entries: the makers return a HelpInfo by value, and the setters return the same
 * entry so that calls can be chained.
 */
#include "screens/framework/help_info.h"

#include "controls/label.h"
#include "controls/rich_text.h"
#include "platform/platform.h"
#include "platform/text_table.h"

namespace kelvo {
namespace {

// Styled text takes no line breaks of its own.
constexpr char kBlankLine[] = "<br><br>";

}  // namespace

HelpInfo HelpInfo::Make(QQuickItem* view, const QString& text, HelpInfoType type) {
  HelpInfo info;
  info.view = view;
  info.text = text;
  info.type = type;
  return info;
}

HelpInfo HelpInfo::MakeWhitened(QQuickItem* view, const QString& text, HelpInfoType type) {
  return Make(view, text, type).ExtraWhitenText().WhitenImages();
}

QString HelpInfo::Text(const QString& key, const QStringList& values) {
  QStringList escaped;
  // Escaping the values before they are filled in leaves the markup of the text itself working;
  // escaping the finished text would break it.
  for (const QString& value : values) escaped << EscapeMarkup(value);
  return FillPlaceholders(TextTable::Instance().Get(key), escaped);
}

HelpInfo HelpInfo::MakeWebHelpLinks(QQuickItem* view, const QString& text) {
  const QString site = "https://" + Platform::Instance().options.webHost;
  const QString guides = RichTextUtility::Link(site + "/Kelvo/StepByStepGuides/CreateAccount/index.html",
                                               Tr("HELP_SCREEN_STEP_BY_STEP_GUIDES"));
  const QString videos = RichTextUtility::Link(site + "/Kelvo/HowToVideos/index.html", Tr("HELP_SCREEN_HOW_TO_VIDEOS"));
  // The links are looked up in the language of the moment, so an entry made before a change of
  // language keeps its old texts.
  return Make(view, text + kBlankLine + guides + kBlankLine + videos, HelpInfoType::TEXT_ONLY);
}

HelpInfo& HelpInfo::Offset(double x, double y) {
  // Replaces an earlier offset and doesn't add to it.
  offset = {x, y};
  return *this;
}

HelpInfo& HelpInfo::WhitenText() {
  whiten_text = true;
  return *this;
}

HelpInfo& HelpInfo::ExtraWhitenText() {
  // Wins over whiten_text in GhostPixels when both are set.
  extra_whiten_text = true;
  return *this;
}

HelpInfo& HelpInfo::WhitenImages() {
  whiten_images = true;
  return *this;
}

}  // namespace kelvo
