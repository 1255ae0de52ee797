/*
 * Gives access to the signed-in profile and to dates in the family's time zone.
 */
#include "model/model_delegate.h"

#include "model/date_time_ext.h"
#include "model/user_profile.h"

namespace kelvo {

std::shared_ptr<UserProfile> CurrentProfile() {
  return ModelDelegate::HasInstance() ? ModelDelegate::Instance().CurrentUser() : nullptr;
}

TQDate FamilyDateOf(qint64 epochtime) {
  const UserProfilePtr profile = CurrentProfile();
  // Without a delegate or a profile, the date is built with a null time zone.
  return {epochtime, profile ? profile->GetProfileTimeZone() : nullptr};
}

TQDate FamilyToday() { return FamilyDateOf(DateTimeExt::GetEpochNow()); }

}  // namespace kelvo
