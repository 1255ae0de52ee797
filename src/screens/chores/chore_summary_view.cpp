/*
 * Fills a row's controls with a chore and animates the opening and closing of its details. The
 * struct only points to the controls, so its const methods change them without changing the
 * struct. UnfoldDetails works out the target height and leaves the animation to Unfold.
 */
#include "screens/chores/chore_summary_view.h"

#include "controls/component_ext.h"
#include "controls/tq_tween.h"
#include "robot/chore_themes.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

void ChoreSummaryView::Show(const ChoreAssignment& chore, const QString& status, const QString& schedule,
                            bool open) const {
  const ChoreThemes::ThemeInfo* theme = ChoreThemes::ThemeInfo::GetThemeInfo(chore.theme);
  Thumb->setVisible(theme != nullptr);
  if (theme) Thumb->SetSource(theme->ThumbSprite());
  Name->SetText(chore.chorename);
  if (Description) Description->SetText(chore.choredesc);
  // A photo that comes after the row has been given another chore is dropped by the picture itself.
  if (Picture) Picture->Show(chore.image);
  Status->SetText(status);
  Schedule->SetText(schedule);
  if (IconRequired) IconRequired->setVisible(chore.choretype == ChoreTypes::Required);
  if (IconReward) IconReward->setVisible(chore.choretype == ChoreTypes::Reward);
  if (IconUpForGrabs) IconUpForGrabs->setVisible(chore.choretype == ChoreTypes::UpForGrabs);
  open ? Expander->Expand(false) : Expander->Collapse(false);
}

void ChoreSummaryView::Clear() const {
  Thumb->setVisible(false);
  for (Label* label : {Name, Description, Status, Schedule})
    if (label) label->SetText({});
  if (Picture) Picture->Clear();
  Expander->Collapse(false);
}

double ChoreSummaryView::OpenHeight(const QQuickItem* details) const {
  const double height = details->implicitHeight();
  // With a photo, details of 120 open to 180; without one they open to 120. Details of 250 open to
  // 250 either way.
  return height < kMinPhotoDetails && GotPicture() ? kMinPhotoDetails : height;
}

void ChoreSummaryView::UnfoldDetails(QQuickItem* row, bool opening, QQuickItem* details, double from,
                                     std::function<void(double)> set) const {
  // Has to come first, as OpenHeight reads the implicit height of the panel.
  LayOutNow(details);
  Unfold(row, opening, from, opening ? OpenHeight(details) : 0, std::move(set));
}

void ChoreSummaryView::Unfold(QQuickItem* row, bool opening, double from, double to,
                              std::function<void(double)> set) const {
  opening ? Expander->Expand(true) : Expander->Collapse(true);
  TQTween::RemoveAll(row);
  // When opening from 0 to 200, an eased p of 1.1 gives 220 for a moment, so `set` must accept
  // values beyond `to`. The completion step then sets exactly `to`, whatever the last eased value
  // was.
  TQTween::Tween(row, 0, kUnfoldSeconds)
      .EaseFunc(opening ? TQTween::Ease::OutBack3 : TQTween::Ease::OutExpo)
      .OnUpdate([set, from, to](double p) { set(from + (to - from) * p); })
      .OnComplete([set, to] { set(to); });
}

void ChoreSummaryView::OpenPhoto(const QString& image) const {
  if (!GotPicture()) return;
  auto settings = std::make_shared<ImageScreenSettings>();
  settings->ImagePath = image;
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

}  // namespace kelvo
