/*
 * Draws one child as a row of a list and keeps the row current. DoSetupContent takes the child out
 * of the row's record, and UpdateAllowanceData turns it into texts, colour and picture. After that
 * the row listens: an update of its own child swaps in the manager's current record and redraws,
 * while a change of selection only recomputes the selected flag. A language change redraws as
 * well, because the texts are built here in code. A tap leaves through the callback in the record.
 */
#include "screens/children/allowance_item_view.h"

#include "controls/theme.h"
#include "core/allowances_manager.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"

namespace kelvo {

bool AllowanceInfo::operator==(const AllowanceInfo& other) const {
  // Two records without a child are equal, and one with a child never equals one without. Past
  // this line both pointers are set.
  if (!allowance || !other.allowance) return !allowance && !other.allowance;
  return allowance->Equals(other.allowance.get());
}

AllowanceItemView::AllowanceItemView(QQuickItem* parent) : BaseScrollItem(parent) {}

void AllowanceItemView::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(Button, &Button::Clicked, this, &AllowanceItemView::OnSelected);
  // Without a manager the row still shows its record, but follows no later change.
  if (AllowancesManager::HasInstance()) {
    connect(&AllowancesManager::Instance(), &AllowancesManager::AllowanceUpdated, this,
            &AllowanceItemView::AllowanceUpdated);
    connect(&AllowancesManager::Instance(), &AllowancesManager::OnSelectedAllowanceChanged, this,
            &AllowanceItemView::UpdateSelected);
  }
  if (ScreenManager::HasInstance()) {
    connect(&ScreenManager::Instance(), &ScreenManager::LanguageChangedEvent, this,
            &AllowanceItemView::UpdateAllowanceData);
  }
  SetMaxMarkState(false);
}

int AllowanceItemView::AllowancePk() const { return m_allowance ? m_allowance->allowancepk : -1; }

void AllowanceItemView::SetMaxMarkState(bool state) {
  if (MaxMark) MaxMark->setVisible(state);
}

void AllowanceItemView::DoSetupContent() {
  const auto* info = DataAs<AllowanceInfo>();
  m_allowance = info ? info->allowance : nullptr;
  // The row may have shown another child before, whose picture must not stay while the new one is
  // on its way.
  Picture->Clear();
  SetMaxMarkState(false);
  UpdateAllowanceData();
  UpdateSelected();
}

void AllowanceItemView::UpdateSelected() {
  const bool selected = m_allowance && AllowancesManager::HasInstance() &&
                        AllowancesManager::Instance().SelectedAllowancePk() == m_allowance->allowancepk;
  // The exchange stores the new value and returns the old one, so the signal goes out only on a
  // real change.
  if (std::exchange(m_selected, selected) != selected) emit selectedChanged();
}

QString AllowanceItemView::PunishText(int level) {
  // A negative level counts withheld allowances: -1 gives the singular text, -3 the plural with 3,
  // and 0 or more gives no text.
  if (level >= 0) return {};
  return level == -1 ? Tr("ALLOWANCE_SCREEN_ALLOWANCE_WITHHELD") : Tr("ALLOWANCE_SCREEN_ALLOWANCES_WITHHELD", -level);
}

QString AllowanceItemView::ChoresText(int choresToday, int requiredToday) {
  if (choresToday <= 0) return {};
  QString text;
  if (requiredToday > 0) {
    text = requiredToday == 1 ? Tr("ALLOWANCE_ONE_REQUIRED_CHORE") : Tr("ALLOWANCE_N_REQUIRED_CHORES", requiredToday);
  }
  // The day's count includes the required chores: 5 today with 2 required reads as 2 required and
  // 3 reward chores, joined by a comma. With 2 and 2 the second part and the comma are left out.
  const int rewards = choresToday - requiredToday;
  if (rewards > 0) {
    if (!text.isEmpty()) text += ", ";
    text += rewards == 1 ? Tr("ALLOWANCE_ONE_REWARD_CHORE") : Tr("ALLOWANCE_N_REWARD_CHORES", rewards);
  }
  return text;
}

QString AllowanceItemView::UnapprovedText(int unapproved) {
  if (unapproved <= 0) return {};
  return unapproved == 1 ? Tr("ALLOWANCE_PAYMENT_UNAPPROVED") : Tr("ALLOWANCE_PAYMENTS_UNAPPROVED", unapproved);
}

void AllowanceItemView::UpdateAllowanceData() {
  const auto* info = DataAs<AllowanceInfo>();
  const UserProfilePtr profile = ProfileManager::HasInstance() ? ProfileManager::Instance().CurrentUser() : nullptr;
  // The profile decides whether money is shown, so nothing is drawn until there is one.
  if (!profile || !info || !m_allowance) return;
  const Allowance& child = *m_allowance;
  Fader->setOpacity(info->enabled ? 1 : 0.5);
  Name->SetText(child.name);
  const Decimal total = child.GetAllAccountsTotal();
  Total->SetText(profile->IsShowSavings() ? ProfileLocale::AsCurrency(total) : QString());
  Total->SetColor(total >= 0 ? Theme::Pos_Balance_Dark : Theme::Neg_Balance_Dark);
  PunishStatus->SetTextOrHide(PunishText(child.level));
  ChoresStatus->SetTextOrHide(ChoresText(child.chorestoday, child.requiredtoday));
  UnapprovedStatus->SetTextOrHide(UnapprovedText(child.unapproved));
  // A picture that arrives after the row moved on to another child is dropped by the picture itself.
  Picture->Show(Allowance::BasicDisplayInfo(child));
}

void AllowanceItemView::OnSelected() {
  const auto* info = DataAs<AllowanceInfo>();
  if (info && info->allowance) info->onSelected(info->allowance->allowancepk);
}

void AllowanceItemView::AllowanceUpdated(int allowancePk) {
  if (!m_allowance || m_allowance->allowancepk != allowancePk) return;
  const AllowancePtr current = AllowancesManager::Instance().GetAllowance(allowancePk);
  // When the manager has no such child, the row keeps the record it has.
  if (!current) return;
  m_allowance = current;
  UpdateAllowanceData();
}

std::vector<AllowanceItemView*> AllowanceScrollList::Rows() {
  std::vector<AllowanceItemView*> rows;
  for (BaseScrollItem* item : Items()) {
    if (auto* row = qobject_cast<AllowanceItemView*>(item)) rows.push_back(row);
  }
  return rows;
}

}  // namespace kelvo
