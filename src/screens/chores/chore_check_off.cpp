/*
 * Carries a tick from the box to the service and back. OnDone hands the view's record to Check,
 * which either refuses, asks for the passcode, opens the photo screen or goes straight to Save;
 * the answer ends in OnSaved or OnSaveFailed. The record changes only in OnSaved, so until then it
 * holds the last known state, and ResetView can restore the box from it. Callbacks that must
 * outlive a rebuild hold the record weakly and touch the view only while it still shows that
 * record.
 */
#include "screens/chores/chore_check_off.h"

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/events.h"
#include "model/user_profile.h"
#include "platform/log.h"
#include "platform/text_table.h"
#include "screens/framework/base_screen.h"
#include "screens/framework/screen_manager.h"
#include "service/error_response.h"

namespace kelvo {

using When = ChoreEventInfo::WhenType;

bool ChoreCheckOff::IsLocked() {
  return LocalDataKeeper::Instance().IsPasscodeEnable() && ProfileManager::Instance().IsLock();
}

bool ChoreCheckOff::DataShowCamera(const ChoreEventInfo& info) {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  return profile && profile->IsAnyChorePhotos() && !info.ImageDone.value_or(QString()).isEmpty();
}

// The order of the tests decides which message the user gets when several apply. Without a current
// user nothing is refused here, but Check stops on that case itself.
QString ChoreCheckOff::Refusal(const ChoreEventInfo& info, bool isDone, bool locked, Kind kind) {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  if (!profile) return {};
  // On the chart, a chore that another child grabbed is refused before anything else is asked.
  if (kind == Kind::ChartCell && isDone && info.ChoreType == ChoreTypes::UpForGrabs && info.DoneByPk > 0 &&
      info.DoneByPk != info.AllowancePk) {
    // With AllowancePk 4, a DoneByPk of 7 is refused, while 4 (the child's own tick) or 0 passes
    // on to the next tests.
    return "CHORES_SCREEN_UP_FOR_GRABS_ALREADY_DONE";
  }
  // The card's occurrence is today's, so these two never fire there; it asks them whatever the lock.
  const bool guarded = locked || kind == Kind::NextChoreCard;
  if (guarded && !profile->IsAllowPastChores() && info.When == When::PAST) return "CHORES_PAST_NOT_ALLOWED";
  if (guarded && !profile->IsAllowFutureChores() && info.When == When::FUTURE) return "CHORES_FUTURE_NOT_ALLOWED";
  // Clearing a tick can be refused only by the two date tests above; what follows concerns ticking
  // alone.
  if (kind == Kind::NextChoreCard || !isDone) return {};
  // A required chore skips this test, since otherwise it would be blocked by its own open state. A
  // child that isn't found passes too.
  if (profile->IsRequiredChoresFirst() && info.ChoreType != ChoreTypes::Required) {
    const AllowancePtr child = AllowancesManager::Instance().GetAllowance(info.AllowancePk);
    if (child && child->HasRequiredChoresTodo(info.Date)) return "CHORES_MUST_DO_REQUIRED_FIRST";
  }
  if (info.ChoreType == ChoreTypes::UpForGrabs && info.When == When::FUTURE)
    return "CHORES_SCREEN_UP_FOR_GRABS_NO_FUTURE";
  return {};
}

void ChoreCheckOff::OnDone(bool isDone) { Check(m_view.CheckInfo(), isDone); }

void ChoreCheckOff::Check(const std::shared_ptr<ChoreEventInfo>& info, bool isDone) {
  const UserProfilePtr profile = ProfileManager::Instance().CurrentUser();
  // A box that already agrees with the record ends here, so nothing is sent twice. A record that
  // has gone while the passcode was asked for arrives as null and ends here as well.
  if (!info || !profile || isDone == info->Done) return;
  const bool locked = IsLocked();
  if (const QString refusal = Refusal(*info, isDone, locked, m_kind); !refusal.isEmpty()) return Refuse(refusal);

  // Ticking and clearing have separate parent settings, so a family may let children tick but not
  // untick.
  const bool parentOnly = isDone ? profile->IsParentCheckChores() : profile->IsParentUncheckChores();
  if (locked && parentOnly) {
    const QString denial = isDone ? "CHORES_MUST_BE_PARENT_CHECK_CHORES" : "CHORES_MUST_BE_PARENT_UNCHECK_CHORES";
    QObject* receiver = m_view.CheckReceiver();
    // The view may be rebuilt while the passcode is asked for; the tick stays with the occurrence that was tapped.
    const std::weak_ptr<ChoreEventInfo> tapped = info;
    return ScreenManager::Instance().DoWithPermission(
        {receiver, [this, tapped, isDone] { Check(tapped.lock(), isDone); }},
        {receiver, [this, denial] { Refuse(denial); }}, {}, -1, true);
  }
  if (profile->IsAnyChorePhotos()) return OpenCheckScreen(info);
  // The present photo path goes along because MakeDetails turns a missing one into an empty
  // string, which would send the chore without its photo.
  Save(info, isDone, info->ImageDone, {});
}

void ChoreCheckOff::Refuse(const QString& key) {
  ResetView();
  BaseScreen::ShowAlert(Tr("COMMON_NOT_ALLOWED"), Tr(key));
}

void ChoreCheckOff::OpenCheckScreen(const std::shared_ptr<ChoreEventInfo>& record) {
  const ChoreEventInfo& info = *record;
  auto settings = std::make_shared<ChoreItemCheckScreenSettings>();
  settings->AllowancePk = info.AllowancePk;
  settings->ChoreEventPk = info.ChoreEventPk;
  settings->ChoreName = info.ChoreName;
  settings->PhotoPath = info.ImageDone;
  // A chore with no tick, photo or done date opens as done with Changes set, so the tap counts as
  // a change. One that is unticked but still has a done date opens as not done, with Changes
  // false.
  const bool neverDone = !info.Done && info.ImageDone.value_or(QString()).isEmpty() && !info.DoneDate;
  settings->Done = neverDone ? true : info.Done;
  settings->Changes = settings->Done != info.Done;
  QObject* receiver = m_view.CheckReceiver();
  const std::weak_ptr<ChoreEventInfo> opened = record;
  settings->DoneClickedAction = {receiver, [this, opened](bool done) {
                                   // The photo screen's choice is mirrored in the box before it is
                                   // saved; cancelling puts the box back from the record.
                                   if (Shows(opened.lock())) m_view.SetChecked(done);
                                 }};
  settings->ApplyAction = {receiver,
                           [this, opened](bool done, const std::optional<QString>& path, const QImage& picture) {
                             Save(opened.lock(), done, path, picture);
                           }};
  settings->CancelAction = {receiver, [this] { ResetView(); }};
  ScreenManager::Instance().ShowScreenOnContentPanel(PanelScreens::ChoreItemCheck, ShowType::Over, false, settings);
}

ChoreEventDetails ChoreCheckOff::MakeDetails(const ChoreEventInfo& info, bool isDone,
                                             const std::optional<QString>& photoPath) {
  ChoreEventDetails details;
  // -1 marks an occurrence without a stored event, so the key is left unset; OnSaved fills it in
  // for the next save.
  if (info.ChoreEventPk != -1) details.SetChoreEventPk(info.ChoreEventPk);
  details.SetChoreAssignmentPk(info.ChoreAssignmentPk);
  details.SetChoreDefinitionPk(info.ChoreDefinitionPk);
  details.SetChoreName(info.ChoreName);
  details.SetChoreDesc(info.ChoreDesc);
  details.SetChoreType(info.ChoreType);
  details.SetValue(info.Value);
  details.SetDate(info.Date);
  details.SetEndDate(info.EndDate);
  details.SetDone(isDone);
  details.SetImageDone(photoPath.value_or(QString()));
  details.SetApproved(info.Approved);
  if (info.CheckedDate) details.SetCheckedDate(*info.CheckedDate);
  return details;
}

void ChoreCheckOff::SetChoreEvent(bool isDone, const std::optional<QString>& photoPath, const QImage& picture) {
  Save(m_view.CheckInfo(), isDone, photoPath, picture);
}

void ChoreCheckOff::Save(const std::shared_ptr<ChoreEventInfo>& info, bool isDone,
                         const std::optional<QString>& photoPath, const QImage& picture) {
  if (!info) {
    Log::Error("A chore was sent without its occurrence");
    return;
  }
  ScreenManager::Instance().ShowLoadingScreen();
  QObject* receiver = m_view.CheckReceiver();
  // The answer belongs to the occurrence that was sent, which the view may have left for another meanwhile.
  const std::weak_ptr<ChoreEventInfo> sent = info;
  AllowancesManager::Instance().SetChoreEvent(
      info->AllowancePk, MakeDetails(*info, isDone, photoPath), picture,
      {receiver, [this, sent, isDone](const ChoreEventPtr& instance) { OnSaved(sent.lock(), isDone, instance); }},
      {receiver, [this, sent](const ErrorResponsePtr& error) { OnSaveFailed(sent.lock(), error); }});
}

bool ChoreCheckOff::Shows(const std::shared_ptr<ChoreEventInfo>& record) const {
  return record && m_view.CheckInfo() == record;
}

void ChoreCheckOff::OnSaved(const std::shared_ptr<ChoreEventInfo>& record, bool isDone, const ChoreEventPtr& instance) {
  // Comes before the record check, so an answer for an occurrence that has gone still takes the
  // loading screen down.
  ScreenManager::Instance().HideLoadingScreen();
  if (!record) return;
  const bool shown = Shows(record);
  if (!instance) {
    // The service took the stored instance away: nothing is done and there is no photo any more.
    record->Done = false;
    record->ChoreEventPk = -1;
    record->ImageDone.reset();
    if (shown) ResetView();
    return;
  }
  record->ChoreEventPk = instance->pk;
  bool done = instance->done > 0;
  if (m_kind == Kind::ChartCell) done = isDone;
  // Asked to tick, with the box cleared again before the answer, the card ends as not done. If it
  // has moved to another occurrence, its box says nothing about this one, so the requested state
  // counts.
  if (m_kind == Kind::NextChoreCard) done = shown ? m_view.IsChecked() : isDone;
  record->Done = done;
  record->ImageDone = instance->imageDone;
  if (shown) {
    m_view.SetChecked(done);
    ApplyCamera();
  }
  // Runs last, when the record already has its new key, state and photo.
  if (done) record->OnChoreDone();
}

void ChoreCheckOff::OnSaveFailed(const std::shared_ptr<ChoreEventInfo>& record, const ErrorResponsePtr& error) {
  ScreenManager::Instance().HideLoadingScreen();
  // The record was not touched by the failed save, so a chore with Done false that was just ticked
  // goes back to an empty box.
  if (Shows(record)) ResetView();
  auto alert = std::make_shared<AlertScreenSettings>();
  alert->Title = Tr("COMMON_SAVING_CHANGES_FAILED");
  alert->Text = error ? error->GetErrorMessage() : QString();
  // The error's own follow-up waits until the user accepts the alert.
  alert->AcceptAction = [error] {
    if (error) error->FinishedHandlingError();
  };
  ScreenManager::Instance().ShowAlert(alert);
}

void ChoreCheckOff::ResetView() {
  // With no record the box stays as it is, and ApplyCamera hides the photo mark.
  if (const std::shared_ptr<ChoreEventInfo> info = m_view.CheckInfo()) m_view.SetChecked(info->Done);
  ApplyCamera();
}

void ChoreCheckOff::ApplyCamera() {
  const std::shared_ptr<ChoreEventInfo> info = m_view.CheckInfo();
  m_view.SetCameraShown(info && DataShowCamera(*info));
}

}  // namespace kelvo
