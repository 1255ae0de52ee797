/*
 * Supplies the account choices for a picker and the items that show them. The two list builders
 * turn a child's savings and extra accounts into options with a name, a balance and a key, and
 * SetAccountOptions loads them into a picker. The picker works by position, and SelectedAccountPk
 * turns that position back into a key.
 */
#include "screens/ledger/extra_account_drop_down.h"

#include <QHash>

#include "controls/theme.h"
#include "controls/ui_set_extensions.h"
#include "model/allowance.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"

namespace kelvo {

namespace {
// A one-word name gets a blank, so that it reads the same width as the others in the caption's row.
QString ShownName(const QString& name) { return name.contains(' ') ? name : name + ' '; }
}  // namespace

ExtraAccountDropDownOption::ExtraAccountDropDownOption(const ExtraAccount& account)
    : ExtraAccountDropDownOption(account.name, account.totalDV, account.pk) {}

// The balance is kept as a number for the colour and as text for display. The text is made once,
// here.
ExtraAccountDropDownOption::ExtraAccountDropDownOption(const QString& name, const Decimal& total, int pk)
    : m_name(ShownName(name)), m_totaldv(total), m_total(ProfileLocale::AsCurrency(total)), m_pk(pk) {}

bool ExtraAccountDropDownOption::Equals(const ExtraAccountDropDownOption* other) const {
  if (!other) return false;
  if (other == this) return true;
  return m_name == other->m_name && m_totaldv == other->m_totaldv && m_total == other->m_total;
}

// Uses only the name and the total's text, both of which Equals compares, so equal options have
// equal hashes.
size_t ExtraAccountDropDownOption::GetHashCode() const { return qHash(m_name + ' ' + m_total); }

ExtraAccountDropDownItem::ExtraAccountDropDownItem(QQuickItem* parent) : AbstractItem(parent) {}

ExtraAccountDropDownItem::~ExtraAccountDropDownItem() = default;

void ExtraAccountDropDownItem::SetUISelectionState(bool selected) {
  if (Toggle) Toggle->Set(selected, false);
}

void ExtraAccountDropDownItem::componentComplete() {
  AbstractItem::componentComplete();
  if (!Toggle) return;
  connect(Toggle, &Toggle::onValueChanged, this, [this](bool on) {
    // Only switching on counts as a pick. The item that loses the mark reports nothing.
    if (on) FireSelectedAction(true);
  });
  // The template's toggle leaves its state to the list, which marks the pick itself.
  connect(Toggle, &Button::Clicked, this, [this] { FireSelectedAction(true); });
}

void ExtraAccountDropDownItem::DoSetupContent() {
  Name->SetText(m_option ? m_option->Name() : QString());
  Total->SetText(m_option ? m_option->Total() : QString());
  // A balance of exactly 0 gets the positive colour.
  if (m_option) Total->SetColor(m_option->TotalDV() >= 0 ? Theme::Pos_Balance_Dark : Theme::Neg_Balance_Dark);
  // The blank that ShownName may have added is trimmed, so "Car " and its total are joined by one
  // space.
  if (Toggle) Toggle->SetText(m_option ? m_option->Name().trimmed() + ' ' + m_option->Total() : QString());
  emit optionChanged();
  m_bResizeTotal = true;
  // An earlier request is cancelled, so an item filled twice before the next frame is measured
  // once, with its latest text.
  m_resize.Cancel();
  m_resize = FrameLoop::Instance().NextFrame(this, [this] { ResizeTotal(); });
}

void ExtraAccountDropDownItem::DoClear() {
  Name->SetText({});
  Total->SetText({});
}

void ExtraAccountDropDownItem::ResizeTotal() {
  if (!m_bResizeTotal) return;
  m_bResizeTotal = false;
  UISetExtensions::SetTextMinWidth(Total);
}

int ExtraAccountDropDown::SelectedAccountPk() {
  const int index = Value();
  // The range check comes before the cast, as -1 would turn into a huge index.
  if (index >= 0 && index < OptionCount()) return Options()[static_cast<size_t>(index)].Pk();
  SetValue(0);
  return Allowance::ALL_ACCOUNTS_PK;
}

// Savings come first and null accounts are skipped, so positions follow the options and not
// child.extraaccounts.
std::vector<ExtraAccountDropDownOption> MoneyAccountOptions(const Allowance& child) {
  std::vector<ExtraAccountDropDownOption> options;
  options.emplace_back(Tr("ALLOWANCE_SAVINGS_ACCOUNT"), child.totalDV, Allowance::SAVINGS_ACCOUNT_PK);
  for (const ExtraAccountPtr& account : child.extraaccounts) {
    if (account) options.emplace_back(*account);
  }
  return options;
}

std::vector<ExtraAccountDropDownOption> HistoryAccountOptions(const Allowance& child) {
  std::vector<ExtraAccountDropDownOption> options;
  if (!child.extraaccounts.empty()) {
    // Savings of 10 with extra accounts of 5 and 2.50 give 17.50. Without extra accounts this
    // entry is left out, as it would only repeat the savings.
    Decimal all = child.totalDV;
    for (const ExtraAccountPtr& account : child.extraaccounts) {
      if (account) all += account->totalDV;
    }
    options.emplace_back(Tr("ALLOWANCE_ALL_ACCOUNTS"), all, Allowance::ALL_ACCOUNTS_PK);
  }
  const std::vector<ExtraAccountDropDownOption> money = MoneyAccountOptions(child);
  options.insert(options.end(), money.begin(), money.end());
  return options;
}

void SetAccountOptions(ExtraAccountDropDown* picker, const std::vector<ExtraAccountDropDownOption>& options) {
  // A missing picker is accepted and nothing happens. Otherwise the old options go first, so that
  // they don't mix with the new ones.
  if (!picker) return;
  picker->ClearOptions();
  picker->AddOptions(options);
}

}  // namespace kelvo
