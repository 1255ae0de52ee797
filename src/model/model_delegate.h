#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "model/tq_date.h"
#include "platform/callback.h"
#include "platform/single_instance.h"

namespace kelvo {

class Allowance;
class UserProfile;

// What the records need from the layers above them. While none exists, nobody is signed in and the language is the
// device's.
class ModelDelegate : public SingleInstance<ModelDelegate> {
 public:
  using PageCallback = Callback<int /*status*/, const QByteArray& /*answer*/, const QString& /*error*/>;

  virtual ~ModelDelegate() = default;

  virtual std::shared_ptr<UserProfile> CurrentUser() const = 0;
  // The children that the app holds.
  virtual std::vector<std::shared_ptr<Allowance>> Children() const = 0;
  // Empty when the user follows the device.
  virtual QString SelectedLanguageCode() const = 0;
  // A plain GET of an archive page.
  virtual void FetchPage(const QString& url, PageCallback onComplete) = 0;
};

// The profile that is signed in, or none.
std::shared_ptr<UserProfile> CurrentProfile();
// Days in the family's zone, or in UTC while nobody is signed in.
TQDate FamilyDateOf(qint64 epochtime);
TQDate FamilyToday();

}  // namespace kelvo
