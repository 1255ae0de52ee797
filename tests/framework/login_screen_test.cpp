/*
 * Checks how the sign-in screen treats a password kept from an earlier sign-in: it comes filled in
 * and masked, and the first edit wipes it instead of extending it. The fixture stores an address
 * and a password, builds the screen manager on the test window, and opens the screen with the flag
 * that tells a returning user from a new one. That flag decides whether a tap is enough to empty
 * the field or the first typed key has to do it.
 */
#include "screens/framework/login_screen.h"

#include <gmock/gmock.h>

#include "controls/fields/tq_rich_input_field.h"
#include "controls/toggles/toggle.h"
#include "core/local_data_keeper.h"
#include "screens/framework/screen_manager.h"
#include "support/stage.h"

namespace kelvo {
namespace {

// The sign-in screen alone, on a device that keeps the address and password of its last sign-in.
struct StoredSignIn : testing::Test, Stage {
  StoredSignIn() {
    settings.SetLogin("maya.parent@example.com");
    settings.SetPassword("stored-secret");
    screens = Templates::Make<ScreenManager>("Framework/ScreenRoot", window.Canvas());
    finger.LayOut();
    screens->RegisterTemplate(PanelScreens::Alert, "Framework/AlertScreen");
    screens->RegisterTemplate(PanelScreens::Login, "Framework/LoginScreen");
  }

  LoginScreen* Open(bool signedInBefore) {
    // Set before the screen is shown, so that it opens with the right flag.
    settings.SetHasEverLoggedIn(signedInBefore);
    auto* login =
        dynamic_cast<LoginScreen*>(screens->ShowScreenAloneOnFullScreen(PanelScreens::Login, ShowType::Over, false));
    device.Advance(1);
    return login;
  }

  LocalDataKeeper settings;
  ScreenManager* screens = nullptr;
};

TEST_F(StoredSignIn, TheStoredPasswordIsNeverShownNorEditedInPlace) {
  LoginScreen* login = Open(true);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->Email->Text(), "maya.parent@example.com");
  EXPECT_EQ(login->Password->Text(), "stored-secret");
  finger.Tap(login->Password);
  EXPECT_EQ(login->Password->Text(), "") << "signing in, the field starts afresh";

  // The tap above wiped the field, so the screen is opened again to have the stored password back.
  login = Open(true);
  finger.Tap(login->PasswordHidden);
  device.Advance(1);
  EXPECT_EQ(login->Password->Text(), "stored-secret") << "the eye wipes nothing";
  EXPECT_TRUE(login->Password->UseAsteriskChar()) << "and the stored password stays masked";
  EXPECT_TRUE(login->PasswordHidden->IsOn());
  finger.Tap(finger.Middle(login->Password) - QPointF(login->Password->width() / 4, 0));
  EXPECT_EQ(login->Password->Text(), "stored-secret") << "the field had its focus already";
  // This key is used up by the wipe: the field ends empty, not with "x" in it, and "typed" below
  // starts from nothing.
  finger.Type("x");
  EXPECT_EQ(login->Password->Text(), "");
  finger.Type("typed");
  finger.Tap(login->PasswordHidden);
  device.Advance(1);
  EXPECT_EQ(login->Password->Text(), "typed");
  EXPECT_FALSE(login->Password->UseAsteriskChar()) << "a typed password may be shown";
}

TEST_F(StoredSignIn, TypingIntoTheStoredPasswordWhileSigningUpStartsTheFieldAfresh) {
  LoginScreen* login = Open(false);
  ASSERT_NE(login, nullptr);
  finger.Tap(login->Password);
  EXPECT_EQ(login->Password->Text(), "stored-secret");
  // As above, the key that triggers the wipe is itself lost, so "new" comes out whole rather than
  // as "xnew".
  finger.Type("x");
  EXPECT_EQ(login->Password->Text(), "");
  finger.Type("new");
  EXPECT_EQ(login->Password->Text(), "new");
}

}  // namespace
}  // namespace kelvo
