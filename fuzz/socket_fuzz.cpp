// Sends messages down the change-notice socket: the socket's own reading of them, the notice handling that acts on
// the family's changes, and what the bell's list then works out from the notices that it keeps.
//
// An input is one whole text message, such as "notification,{...}".

#include <memory>

#include "core/notification_manager.h"
#include "fuzz/fuzz_world.h"

namespace kelvo::fuzz {
namespace {

// What a row of the notices list reads from its notice.
struct Row {
  Row(const WebSocketNotificationPtr& notice, int) {
    notice->Value().ToString();
    Require(notice->Time().isValid(), "a notice has no time", QString::number(notice->time));
  }
};

}  // namespace
}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvo;
  fuzz::World& world = fuzz::World::Get();
  world.Reset();
  world.Receive(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  world.Settle();

  const NotificationManager& notices = NotificationManager::Instance();
  notices.GetNotificationInfos<fuzz::Row>(0);
  const int unseen = notices.GetUnseenNotificationCount();
  fuzz::Require(unseen >= 0 && unseen <= notices.GetNotificationsCount(), "more notices unseen than kept",
                QString::number(unseen));
  return 0;
}
