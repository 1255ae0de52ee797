/*
 * Turns the service's time zones into sorted rows and saves the one that is picked. LoadData asks
 * for the zones, SetViewData copies them into m_zones, and BuildList makes rows from that copy. A
 * change of sorting runs BuildList again without another request. Closing the panel clears the
 * profile manager's list.
 */
#include "screens/settings/timezone_picker_screen.h"

#include <algorithm>

#include "core/profile_manager.h"
#include "model/forms.h"
#include "platform/text_table.h"
#include "screens/framework/screen_manager.h"
#include "screens/settings/settings_common.h"

namespace kelvo {
namespace {

// Digits with an optional sign, blanks around them allowed.
std::optional<int> WholeNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  // Also guards trimmed[0] below, which needs at least one character.
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  const int value = trimmed.toInt(&ok, 10);
  // toInt refuses a lone sign and numbers beyond int, and this test admits only the digits 0 to 9
  // after the sign. "+5" gives 5 and " -3 " gives -3, while "5.5" gives nothing.
  const bool digits = std::all_of(trimmed.begin() + ((trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0), trimmed.end(),
                                  [](QChar c) { return c >= '0' && c <= '9'; });
  if (!ok || !digits) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::shared_ptr<TimezoneInfo>> MakeTimezoneRows(const std::vector<TimeZoneData>& zones,
                                                            const QString& familyZone, bool byName) {
  std::vector<std::shared_ptr<TimezoneInfo>> rows;
  for (const TimeZoneData& zone : zones) {
    if (zone.name.isEmpty()) continue;
    const std::optional<int> offset = WholeNumber(zone.offset);
    if (!offset) continue;
    auto info = std::make_shared<TimezoneInfo>();
    info->offset = *offset;
    info->offset_text = zone.offset;
    info->name = zone.name;
    info->key = zone.name;
    // An exact comparison, capitals included; if the family's zone isn't in the list, no row is
    // selected.
    info->selected = zone.name == familyZone;
    rows.push_back(std::move(info));
  }
  std::stable_sort(rows.begin(), rows.end(), [byName](const auto& a, const auto& b) {
    // Rows (2, B), (2, A) and (1, C) become C, A, B by offset and A, B, C by name. Rows that are
    // equal in both keep the service's order.
    if (!byName && a->offset != b->offset) return a->offset < b->offset;
    return QString::compare(a->name, b->name, Qt::CaseSensitive) < 0;
  });
  return rows;
}

void TimezoneItem::ShowContent() {
  const auto* info = DataAs<TimezoneInfo>();
  Offset->SetText(info->offset_text);
  Name->SetText(info->name);
}

void TimezoneItem::ClearContent() {
  Offset->SetText({});
  Name->SetText({});
}

TimeZonePickerScreen::TimeZonePickerScreen(QQuickItem* parent) : BaseScreen(parent) {}

void TimeZonePickerScreen::Init() {
  _navBar = NavigationBarType::Cancel;
  _showLock = false;
  _showHelp = false;
}

void TimeZonePickerScreen::OnStart() {
  // The toggles get their first state before anything is connected, so this builds no list.
  ByOffset->Set(true, false);
  ByName->Set(false, false);
  for (Toggle* sort : {ByOffset, ByName}) {
    connect(sort, &Toggle::onValueChanged, this, [this](bool on) {
      // Changing the sorting turns one toggle off and the other on; only the one turned on builds
      // the list.
      if (on) BuildList();
    });
  }
}

void TimeZonePickerScreen::SetLocalization() {
  SetTitleStringId("TIMEZONE_PICKER_SCREEN");
  SortTimeZones->SetText(Tr("TIMEZONE_PICKER_SCREEN_SORT_TIME_ZONES"));
  SetToggleTitle(ByOffset, Tr("TIMEZONE_PICKER_SCREEN_BY_OFFSET"));
  SetToggleTitle(ByName, Tr("TIMEZONE_PICKER_SCREEN_BY_NAME"));
}

bool TimeZonePickerScreen::AppHasDataForView() const { return Profiles().TimeZonesDatas().has_value(); }

void TimeZonePickerScreen::LoadData(bool background, Callback<bool> callback) {
  if (!background) Screens().ShowLoadingScreen();
  Profiles().GetTimeZones(LoadSucceeded(background, callback), LoadFailed(background, callback));
}

void TimeZonePickerScreen::SetViewData() { m_zones = Profiles().TimeZonesDatas(); }

void TimeZonePickerScreen::BuildList() {
  const UserProfilePtr profile = Profiles().CurrentUser();
  // Without a profile or loaded zones the list stays as it is.
  if (!profile || !m_zones) return;
  m_rows = MakeTimezoneRows(*m_zones, profile->timezone, ByName->IsOn());
  std::vector<RowDataPtr> rows;
  // Stays -1 when no row is the family's zone.
  int selected = -1;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const auto& info = m_rows.at(i);
    info->toggleGroup = this;
    info->onSelect = {this, [this](const QString& zone) { OnSelect(zone); }};
    if (info->selected) selected = static_cast<int>(i);
    // The scroll list and m_rows share the same records, so Rows() shows what was handed over.
    rows.push_back(info);
  }
  ScrollView->SetScrollToIndex(selected);
  ScrollView->SetupData(std::move(rows));
}

void TimeZonePickerScreen::DoPanelShown() {
  // The flag is never lowered, so the warning comes once for each screen object, however often its
  // panel is shown.
  if (std::exchange(m_warned, true)) return;
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("TIMEZONE_PICKER_SCREEN_CHANGE_WARNING_TITLE");
  alert->Text = Tr("TIMEZONE_PICKER_SCREEN_CHANGE_WARNING_TEXT");
  alert->DontShowAgainKey = static_cast<int>(DontShowAgainKey::CHANGE_TIMEZONE_WARNING);
  Screens().ShowAlert(alert);
}

void TimeZonePickerScreen::DoPanelPopped() { Profiles().ClearTimeZonesDatas(); }

void TimeZonePickerScreen::OnSelect(const QString& zone) {
  UserDetails details;
  details.SetTimeZone(zone);
  PickerItem::SaveChoice(*this, *ScrollView, details);
}

}  // namespace kelvo
