#include <gmock/gmock.h>

#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/user_profile.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_screen_extra_account_panel.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family signed in on a phone, with Maya's screen open.
struct ChildScreen : testing::Test {
  void SetUp() override {
    app.Start();
    app.finger.Tap("Maya");
    app.device.Advance(6);
  }

  AllowanceScreen* Screen() const {
    return qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }

  RunningApp app;
};

TEST_F(ChildScreen, Debug) {
  AllowanceScreen* s = Screen();
  ASSERT_TRUE(s);
  RobotGroup* r = s->Robot();
  qDebug() << "stage" << s->RobotParent->size() << "robot" << (r ? r->position() : QPointF()) << (r ? r->size() : QSizeF())
           << (r ? r->scale() : 0) << "card" << s->ChorePanel->Slide() << s->ChorePanel->IsShowing()
           << s->ChorePanel->height() << "anim" << int(s->SpeachUpdateAnimation());
}

}  // namespace
}  // namespace kelvo
