#pragma once

#include <optional>
#include <vector>

#include "controls/label.h"
#include "controls/lists/base_scroll_item.h"
#include "controls/lists/scroll_list_advanced_vertical.h"
#include "controls/toggles/toggle.h"
#include "model/profile_time_zone.h"
#include "platform/callback.h"
#include "screens/framework/base_screen.h"
#include "screens/settings/picker_item.h"

namespace kelvo {

// One zone of the picker; its key is the zone's name.
class TimezoneInfo : public BaseScrollData<TimezoneInfo>, public PickerChoice {
 public:
  // The offset as a whole number, for sorting; the text is shown as the service sent it.
  int offset = 0;
  QString offset_text;
  QString name;

  bool operator==(const TimezoneInfo& other) const {
    return offset_text == other.offset_text && name == other.name && offset == other.offset;
  }
};

// The rows for the service's zones: those without a name or a whole-number offset are left out, and the rest are
// sorted by name, or by offset and then by name.
std::vector<std::shared_ptr<TimezoneInfo>> MakeTimezoneRows(const std::vector<TimeZoneData>& zones,
                                                            const QString& familyZone, bool byName);

// A row of the time-zone picker: the offset, the zone's name and whether it is the family's.
class TimezoneItem : public PickerItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(TimezoneItemBase)
  Q_PROPERTY(kelvo::Label* offset MEMBER Offset REQUIRED)
  Q_PROPERTY(kelvo::Label* name MEMBER Name REQUIRED)

 public:
  using PickerItem::PickerItem;

  QString ItemType() const override { return "TimezoneItem"; }

  Label* Offset = nullptr;
  Label* Name = nullptr;

 protected:
  void ShowContent() override;
  void ClearContent() override;
};

// The zones of the picker: TimezoneItem rows over TimezoneInfo records.
class TimeZoneScrollList : public ScrollListAdvancedVertical {
  Q_OBJECT
  QML_NAMED_ELEMENT(TimeZoneScrollListBase)

 public:
  using ScrollListAdvancedVertical::ScrollListAdvancedVertical;
};

// The family's time zone, from the service's list, which is asked for at every opening. A tap on one saves it at once
// and closes the picker.
class TimeZonePickerScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(TimeZonePickerScreenBase)
  Q_PROPERTY(kelvo::TimeZoneScrollList* scrollView MEMBER ScrollView REQUIRED)
  Q_PROPERTY(kelvo::Label* sortTimeZones MEMBER SortTimeZones REQUIRED)
  Q_PROPERTY(kelvo::Toggle* byOffset MEMBER ByOffset REQUIRED)
  Q_PROPERTY(kelvo::Toggle* byName MEMBER ByName REQUIRED)

 public:
  explicit TimeZonePickerScreen(QQuickItem* parent = nullptr);

  PanelScreens ScreenType() const override { return PanelScreens::TimeZonePicker; }
  std::optional<RequiredAccess> GetScreenRequiredAccess() const override { return RequiredAccess{true, false}; }
  const std::vector<std::shared_ptr<TimezoneInfo>>& Rows() const { return m_rows; }

  TimeZoneScrollList* ScrollView = nullptr;
  Label* SortTimeZones = nullptr;
  Toggle* ByOffset = nullptr;
  Toggle* ByName = nullptr;

 protected:
  void Init() override;
  void OnStart() override;
  void SetLocalization() override;
  bool ViewHasData() const override { return m_zones.has_value(); }
  bool AppHasDataForView() const override;
  void LoadData(bool background, Callback<bool> callback) override;
  void SetViewData() override;
  void CreateView() override { BuildList(); }
  void DoPanelShown() override;
  void DoPanelPopped() override;

 private:
  void BuildList();
  void OnSelect(const QString& zone);

  std::optional<std::vector<TimeZoneData>> m_zones;
  std::vector<std::shared_ptr<TimezoneInfo>> m_rows;
  bool m_warned = false;
};

}  // namespace kelvo
