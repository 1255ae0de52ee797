#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <map>
#include <optional>
#include <vector>

#include "controls/button.h"
#include "controls/label.h"
#include "model/allowance.h"
#include "model/user_profile.h"
#include "platform/frame_loop.h"
#include "screens/framework/base_screen.h"
#include "screens/ledger/allowance_projection.h"
#include "screens/ledger/extra_account_drop_down.h"
#include "screens/ledger/graph_chart.h"
#include "screens/ledger/graph_tooltip.h"

namespace kelvo {

// One child's balance day by day for one account view, continued past today by the allowance still to come. A drag
// moves through the days, the wheel zooms, Today comes back to today and a tap on a day's dot tells what happened that
// day. Older days are fetched from the child's archive as the view reaches them. The screen only reads.
class GraphScreen : public BaseScreen {
  Q_OBJECT
  QML_NAMED_ELEMENT(GraphScreenBase)
  Q_PROPERTY(kelvo::Label* titleInfo MEMBER TitleInfo REQUIRED)
  Q_PROPERTY(kelvo::Label* titleSelectAccount MEMBER TitleSelectAccount REQUIRED)
  Q_PROPERTY(kelvo::ExtraAccountDropDown* selectAccount MEMBER SelectAccount REQUIRED)
  Q_PROPERTY(kelvo::Label* goalAmountText MEMBER GoalAmountText REQUIRED)
  Q_PROPERTY(kelvo::Label* goalProgressText MEMBER GoalProgressText REQUIRED)
  Q_PROPERTY(kelvo::GraphChart* graphChart MEMBER Chart REQUIRED)
  Q_PROPERTY(kelvo::Button* today MEMBER Today REQUIRED)
  Q_PROPERTY(kelvo::Label* graphHint MEMBER GraphHint REQUIRED)
  Q_PROPERTY(QQmlComponent* tooltipTemplate MEMBER TooltipTemplate REQUIRED)

 public:
  using Code = AllowanceEvent::EventCodes;
  using ColumnData = GraphColumnData;

  explicit GraphScreen(QQuickItem* parent = nullptr);
  ~GraphScreen() override;

  PanelScreens ScreenType() const override { return PanelScreens::Graph; }
  std::vector<HelpInfo> GetHelpInfos() override;

  void UpdateAccountOptions();
  void OnSelectAccountChanged(int index);
  void LoadSelectedAccount();
  int GetSelectedAccountPK();
  void SetAllowanceName();
  void CreateEventsView();
  bool insertDataIntoGraph(const std::vector<AllowanceDayTotalPtr>& dayTotals,
                           const std::vector<AllowanceEventPtr>& events, const std::vector<ChoreEventPtr>& choreEvents);
  std::vector<ColumnData> GetColumnData(int first, int last);
  void addHistoricalData(const HistoryDataPtr& page);
  std::vector<ColumnData> GenerateFutureDays(int count);
  void HideTooltip();
  double TooltipShownTime() const;
  void OnSelectDelegate(int column, const ColumnData* data, const QPointF& center);
  void OnUnSelectDelegate() { HideTooltip(); }
  void OnTodayClick();
  void PanGestureCallback(double x, double shift, double pinch);
  void TapGestureCallback();
  void CheckUpdateView(int allowancePk);
  void RefreshedProfile();

  // What the tests look at.
  const std::optional<TQDate>& StartDate() const { return m_startDate; }
  const std::optional<TQDate>& TodayDate() const { return m_todayDate; }
  const AllowancePtr& Child() const { return m_allowance; }
  GraphTooltip* Tooltip() const { return m_tooltip; }
  const std::map<int, std::vector<AllowanceEventPtr>>& DayAllowanceEvents() const { return m_dayAllowanceEvents; }
  const std::map<int, std::vector<ChoreEventPtr>>& DayChoreEvents() const { return m_dayChoreEvents; }
  bool IsLoadingAccount() const { return m_load.IsRunning(); }

  Label* TitleInfo = nullptr;
  Label* TitleSelectAccount = nullptr;
  ExtraAccountDropDown* SelectAccount = nullptr;
  Label* GoalAmountText = nullptr;
  Label* GoalProgressText = nullptr;
  GraphChart* Chart = nullptr;
  Button* Today = nullptr;
  Label* GraphHint = nullptr;
  QQmlComponent* TooltipTemplate = nullptr;

 protected:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetLocalization() override;
  void OnStart() override;
  void DoPanelShowing() override;
  void DoPanelShown() override;
  void ClearViewData() override;
  void SetViewData() override;
  void CreateView() override;
  bool ViewHasData() const override { return m_allowance && m_allowance->IsEventsLoad; }
  bool AppHasDataForView() const override;
  void LoadData(bool background, Callback<bool> callback) override;
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // How far the archive has been asked for the days left of the known ones.
  enum class HistoryAsk { Idle, Waiting, Failed };

  void FinishAccountLoad(std::optional<TQDate> left);
  void ReceivePages();
  void BuildProjection();
  void AddTooltipEntry(const AllowanceEvent& entry, int topPadding);
  void AddChildAutoTransferTooltipEntries(const std::vector<AllowanceEventPtr>& transfers);
  void AddAutoTransfersForAdditionalAccount(int otherKey, const std::vector<AllowanceEventPtr>& transfers,
                                            const std::map<int, ChoreEventPtr>& chores);
  QString TransferDescription(const AllowanceEvent& entry) const;
  std::optional<int> ColumnOf(const std::optional<TQDate>& date) const;

  const std::vector<Code> codesOnApprove{Code::DAILY_ALLOWANCE, Code::WEEKLY_ALLOWANCE, Code::MONTHLY_ALLOWANCE};
  const std::vector<Code> codesRequireValue{
      Code::DAILY_ALLOWANCE, Code::WEEKLY_ALLOWANCE, Code::MONTHLY_ALLOWANCE, Code::EDIT_TOTAL,     Code::SPEND,
      Code::REWARD,          Code::PUNISH_TOTAL,     Code::AUTO_TRANSFER,     Code::MANUAL_TRANSFER};
  bool m_bSelectedToday = false;
  AllowancePtr m_allowance;
  UserProfilePtr m_userProfile;
  QPointer<GraphTooltip> m_tooltip;
  std::vector<ExtraAccountDropDownOption> m_listOptions;
  bool _deferDataSetting = false;
  bool _pendingAccountUpdate = false;
  std::optional<TQDate> m_startDate;
  std::map<int, std::vector<AllowanceEventPtr>> m_dayAllowanceEvents;
  std::map<int, std::vector<ChoreEventPtr>> m_dayChoreEvents;
  QString m_BalanceCaption;
  std::optional<TQDate> m_todayDate;
  std::optional<ColumnData> m_firstDay;
  std::optional<ColumnData> m_lastDay;
  const int m_numberOfLoadNewEvents = 30;
  std::optional<AllowanceProjection> m_projection;
  // The date of the first column in view, which outlives a rebuilt view so that the chart stays on the same days.
  std::optional<TQDate> m_firstVisibleDate;
  HistoryAsk m_historyAsk = HistoryAsk::Idle;
  // The archive has been asked for every day from this one on.
  std::optional<TQDate> m_coveredFrom;
  std::optional<TQDate> m_askedFrom;
  bool m_askFailed = false;
  std::vector<HistoryDataPtr> m_pendingPages;
  Routine m_receive;
  // Counts the view data cleared, so that answers asked for before are dropped.
  int m_generation = 0;
  Routine m_load;
  std::vector<QMetaObject::Connection> m_subscriptions;
};

}  // namespace kelvo
