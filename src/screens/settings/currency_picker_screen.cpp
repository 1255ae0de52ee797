#include "screens/settings/currency_picker_screen.h"

#include "core/profile_manager.h"
#include "model/forms.h"
#include "model/profile_locale.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {

void CurrencyItem::componentComplete() {
  BaseScrollItem::componentComplete();
  connect(Selected, &Toggle::onValueChanged, this, &CurrencyItem::ToggledItem);
}

void CurrencyItem::PressedItem() {
  if (!Selected->IsOn()) Selected->Set(true, true);
}

void CurrencyItem::ToggledItem(bool on) {
  if (on && m_onSelect) m_onSelect(DataAs<CurrencyInfo>()->code);
}

// The callback is kept only once the row shows its record, so that filling a row saves nothing.
void CurrencyItem::DoSetupContent() {
  m_onSelect = nullptr;
  const auto* info = DataAs<CurrencyInfo>();
  if (!info) return;
  Symbol->SetText(info->symbol);
  Name->SetText(info->name);
  Selected->SetGroup(info->toggleGroup);
  Selected->Set(info->selected, false);
  m_onSelect = info->onSelect;
}

void CurrencyItem::DoClear() {
  m_onSelect = nullptr;
  Symbol->SetText({});
  Name->SetText({});
  Selected->Set(false, false);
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
    info->code = currency->code;
    info->symbol = currency->symbol;
    info->name = currency->plural();
    info->selected = currency->code == family;
    info->toggleGroup = this;
    info->onSelect = {this, [this](const QString& code) { OnSelect(code); }};
    m_rows.push_back(info);
    rows.push_back(info);
  }
  ScrollCurrencies->SetupData(std::move(rows));
}

void CurrencyPickerScreen::OnSelect(const QString& code) {
  Screens().DoWithPermission({this,
                              [this, code] {
                                Screens().ShowLoadingScreen();
                                UserDetails details;
                                details.SetCurrency(code);
                                Profiles().UpdateProfile(details,
                                                         {this,
                                                          [this] {
                                                            Screens().HideLoadingScreen();
                                                            BackAction();
                                                          }},
                                                         {this, [this](const ErrorResponsePtr& error) {
                                                            Screens().HideLoadingScreen();
                                                            SettingsCommon::ShowFailure(
                                                                Tr("COMMON_SAVING_CHANGES_FAILED"), error);
                                                            ShowSavedChoice();
                                                          }});
                              }},
                             {this, [this] { ShowSavedChoice(); }});
}

// The family's currency is still the one it was: the rows show that again.
void CurrencyPickerScreen::ShowSavedChoice() {
  ScrollCurrencies->ForEachItemDo([](BaseScrollItem* view) {
    auto* row = qobject_cast<CurrencyItem*>(view);
    const auto* info = row ? row->DataAs<CurrencyInfo>() : nullptr;
    if (info) row->Selected->Set(info->selected, false);
  });
}

}  // namespace kelvo
