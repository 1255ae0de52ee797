/*
 * Draws one account's row from its record and resets it when the record is cleared. Widths make a
 * round trip: a changed label marks the columns invalid, the next frame reports the cells'
 * implicit widths through the record, and SetColmMinWidth takes in the settled widths and signals
 * them to QML. Pictures arrive by callback and are matched against m_pictureAddress before they
 * are shown. An account at its goal also listens to the application's blinker until the row is
 * cleared or given an account short of its goal.
 */
#include "screens/children/extra_account_order_item.h"

#include "controls/theme.h"
#include "core/application_controller.h"
#include "model/profile_locale.h"
#include "platform/frame_loop.h"
#include "robot/pictures/picture_keeper.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

ExtraAccountOrderInfo::ExtraAccountOrderInfo(const ExtraAccount& account, int index, QImage texture)
    : m_index(index), _account(account), m_texture(std::move(texture)) {}

bool ExtraAccountOrderInfo::operator==(const ExtraAccountOrderInfo& other) const {
  // The position counts too: the same account at positions 1 and 2 gives unequal records. A record
  // with a picked picture is unequal even to itself.
  return m_index == other.m_index && _account.Equals(&other._account) && m_texture.isNull() && other.m_texture.isNull();
}

ExtraAccountOrderItem::ExtraAccountOrderItem(QQuickItem* parent) : BaseScrollItem(parent) {}

ExtraAccountOrderItem::~ExtraAccountOrderItem() = default;

// The connections wait until here because QML assigns the child items after the constructor has
// run; there the pointers would still be null.
void ExtraAccountOrderItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(PictureButton, &Button::Clicked, this, &ExtraAccountOrderItem::OnPictureClick);
  connect(EditButton, &Button::Clicked, this, &ExtraAccountOrderItem::OnEditPressed);
  // A label that changes its text wants another width; the row reports the cells again on the next frame.
  for (Label* cell : {savingsgoalText, progressText, autodepositText, balanceText}) {
    connect(cell, &QQuickItem::implicitWidthChanged, this, &ExtraAccountOrderItem::InvalidateColumns);
  }
  SetPicture({});
  SetCheckMarkFill(0);
}

void ExtraAccountOrderItem::SetColmMinWidth(int column, double width) {
  // ColumnWidthSync sends every column to every row on each change, so 10 rows mean 40 calls. A
  // width that stays the same ends here and doesn't signal QML again.
  if (column < 0 || column >= m_columnWidths.size() || m_columnWidths[column] == width) return;
  m_columnWidths[column] = width;
  emit columnWidthsChanged();
}

void ExtraAccountOrderItem::InvalidateColumns() {
  // The flag folds several changes into one report: if all four labels change width in one go, the
  // first schedules the frame callback and the other three return here.
  if (std::exchange(m_bInvalidColumns, true) || !FrameLoop::HasInstance()) return;
  FrameLoop::Instance().NextFrame(this, [this] {
    if (!std::exchange(m_bInvalidColumns, false)) return;
    UpdateColumnWidths();
  });
}

void ExtraAccountOrderItem::DoSetupContent() {
  const auto* info = DataAs<ExtraAccountOrderInfo>();
  if (!info) return;
  const ExtraAccount& account = info->Account();

  // Set before the picture is asked for: an answer that came at once would otherwise be compared
  // with the previous account's address.
  m_pictureAddress = account.image;
  if (!info->Texture().isNull()) {
    SetPicture(info->Texture());
  } else {
    // Blanks the row first, so that the previous account's picture doesn't stand beside the new
    // name while this one loads.
    SetPicture({});
    PictureKeeper::GetPicture(account.image, {this, [this, address = account.image](const QImage& picture) {
                                                if (address == m_pictureAddress) SetPicture(picture);
                                              }});
  }

  Name->SetText(account.name);
  if (account.HasGoal()) {
    savingsgoalText->SetText(ProfileLocale::AsCurrency(account.goalDV));
    progressText->SetText(QString::number(account.GetProgressPercent()) + "%");
  } else {
    savingsgoalText->SetText({});
    progressText->SetText({});
  }
  // A share of 0 or less leaves the cell empty instead of showing 0%.
  autodepositText->SetText(account.autodepositDV > 0 ? ProfileLocale::AsLocaleString(account.autodepositDV) + "%"
                                                     : QString());
  balanceText->SetText(ProfileLocale::AsCurrency(account.totalDV));
  // A balance of exactly 0 takes the positive colour.
  balanceText->SetColor(account.totalDV >= 0 ? Theme::Pos_Balance_Light : Theme::Neg_Balance_Light);
  // Asked for outright as well, since labels that happen to keep their widths send no signal, yet
  // the new record must still be told them.
  InvalidateColumns();

  if (account.ReachedGoal()) return FollowBlinker(true);
  // Stops listening before the mark is hidden, so that no later beat can light it again.
  FollowBlinker(false);
  SetCheckMarkFill(0);
}

void ExtraAccountOrderItem::DoClear() {
  if (const auto* info = DataAs<ExtraAccountOrderInfo>()) info->clearedItem(this);
  // A picture still on its way for a non-empty address no longer matches, so it can't land in the
  // cleared row.
  m_pictureAddress.clear();
  FollowBlinker(false);
  SetCheckMarkFill(0);
  SetPicture({});
}

void ExtraAccountOrderItem::UpdateColumnWidths() {
  const auto* info = DataAs<ExtraAccountOrderInfo>();
  if (!info) return;
  // The index is the column number: goal 0, progress 1, share 2, balance 3. The array must hold
  // kColumns cells, in the same sequence as the header's.
  const QQuickItem* cells[] = {savingsgoalElement, progressElement, autodepositElement, balanceElement};
  for (int column = 0; column < ColumnWidthSync::kColumns; ++column) {
    info->setColumnWidth(this, column, cells[column]->implicitWidth());
  }
}

// Without a picture the row shows a blank one, which can't be opened.
void ExtraAccountOrderItem::SetPicture(const QImage& picture) {
  const bool has = !picture.isNull();
  if (has) {
    Picture->SetImage(picture);
  } else {
    Picture->Clear();
  }
  Picture->setVisible(has);
  BlankSprite->setVisible(!has);
  PictureFader->setOpacity(has ? 1 : 0.5);
  PictureButton->setEnabled(has);
}

void ExtraAccountOrderItem::OnPictureClick() {
  const auto* info = DataAs<ExtraAccountOrderInfo>();
  if (!info || !ScreenManager::HasInstance()) return;
  auto settings = std::make_shared<ImageScreenSettings>();
  // A picture that was just picked has no address yet.
  if (info->Texture().isNull()) {
    settings->ImagePath = info->Account().image;
  } else {
    settings->ImageSprite = info->Texture();
  }
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::Image, ShowType::Over, false, settings);
}

void ExtraAccountOrderItem::OnEditPressed() {
  const auto* info = DataAs<ExtraAccountOrderInfo>();
  if (!info) return;
  info->editExtraAccount(EditButton->mapRectToScene(QRectF(QPointF(0, 0), EditButton->size())));
}

void ExtraAccountOrderItem::FollowBlinker(bool follow) {
  // m_blinking remembers whether the row is connected, so following twice doesn't connect twice
  // and run OnBlink two times a beat.
  if (!ApplicationController::HasInstance() || m_blinking == follow) return;
  m_blinking = follow;
  if (follow) {
    connect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this,
            &ExtraAccountOrderItem::OnBlink);
  } else {
    disconnect(&ApplicationController::Instance(), &ApplicationController::BlinkerEvent, this,
               &ExtraAccountOrderItem::OnBlink);
  }
}

// Counts 1, 2, 3 give opacities 0, 1, 0. The count comes from the shared event, so rows at their
// goal flash in step.
void ExtraAccountOrderItem::OnBlink(int count) { SetCheckMarkFill(count % 2 == 1 ? 0 : 1); }

void ExtraAccountOrderItem::SetCheckMarkFill(double fill) {
  if (CheckMark) CheckMark->setOpacity(fill);
}

}  // namespace kelvo
