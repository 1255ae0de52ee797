/*
 * Fills a list with one row for each known currency, ticks the one the profile locale names, and
 * saves another as soon as it is picked. The records built here carry the choice callback, so a
 * pick comes back through OnSelect, which wraps the code in a form for PickerItem to save.
 */
#include "screens/settings/currency_picker_screen.h"

#include "core/profile_manager.h"
#include "model/forms.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

void CurrencyItem::ShowContent() {
  const auto* info = DataAs<CurrencyInfo>();
  Symbol->SetText(info->symbol);
  Name->SetText(info->name);
}

void CurrencyItem::ClearContent() {
  Symbol->SetText({});
  Name->SetText({});
}

CurrencyPickerScreen::CurrencyPickerScreen(QQuickItem* parent) : BaseScreen(parent) {}

void CurrencyPickerScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = false;
  _showHelp = false;
}

void CurrencyPickerScreen::SetLocalization() { SetTitleStringId("CURRENCY_PICKER_SCREEN"); }

void CurrencyPickerScreen::CreateView() {
  m_built = true;
  BuildList();
}

void CurrencyPickerScreen::BuildList() {
  const QString family = ProfileLocale::GetCurrencyCode();
  m_rows.clear();
  std::vector<RowDataPtr> rows;
  for (const ProfileLocale::Currency* currency : ProfileLocale::Currencies()) {
    auto info = std::make_shared<CurrencyInfo>();
    info->key = currency->code;
    info->symbol = currency->symbol;
    info->name = currency->plural();
    info->selected = currency->code == family;
    // With this screen as the group of every row, the boxes exclude each other.
    info->toggleGroup = this;
    info->onSelect = {this, [this](const QString& code) { OnSelect(code); }};
    // Both vectors hold the same record, so it outlives the move of rows into the list.
    m_rows.push_back(info);
    rows.push_back(info);
  }
  ScrollCurrencies->SetupData(std::move(rows));
}

void CurrencyPickerScreen::OnSelect(const QString& code) {
  UserDetails details;
  details.SetCurrency(code);
  PickerItem::SaveChoice(*this, *ScrollCurrencies, details);
}

}  // namespace kelvo
