/*
 * Runs the child editor inside the whole app and checks each outcome at the service, in the alerts
 * and by which panel is in front. The fixture starts the app with the parental lock open; a test
 * then opens the editor for a new child or a stored one, changes fields, saves, and lets the app
 * settle before it looks. Many tests set up a refusal, a closed lock or a change from elsewhere
 * first, to see what the editor keeps and what it sends. The sample children are Maya, Leo and
 * Nora.
 */
#include <gmock/gmock.h>

#include "controls/selection.h"
#include "core/allowances_manager.h"
#include "core/local_data_keeper.h"
#include "core/profile_manager.h"
#include "model/profile_locale.h"
#include "model/user_profile.h"
#include "robot/pictures/avatars_screen.h"
#include "robot/robot_group.h"
#include "screens/children/allowance_screen.h"
#include "screens/children/allowance_update_screen.h"
#include "screens/framework/alert_screen.h"
#include "screens/framework/alert_views.h"
#include "screens/framework/lock_button.h"
#include "screens/framework/password_verify_screen.h"
#include "support/fake_camera_and_gallery.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family signed in on a phone with the parental lock open, and the child editor in reach.
struct ChildEditor : testing::Test {
  void SetUp() override {
    app.Start();
    ProfileManager::Instance().Unlock("1234");
  }

  // Null when another panel is current. A result that differs from the kept pointer thus means
  // that the editor has made way; the old pointer is then only compared and no longer followed.
  AllowanceUpdateScreen* Editor() const {
    return qobject_cast<AllowanceUpdateScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  }
  // As the home list's Add child does.
  AllowanceUpdateScreen* OpenForNewChild() {
    app.finger.Tap("Add child");
    app.Settle();
    return Editor();
  }
  // As the child's own screen does, for the child that it shows.
  AllowanceUpdateScreen* OpenFor(const QString& name) {
    // The selection has to come first: the call that shows the screen names no child, so the
    // editor takes the one selected in the manager.
    AllowancesManager::Instance().SetSelectedAllowance(service.ChildKey(name), false);
    app.screens->ShowScreenAloneOnContentPanel(PanelScreens::AllowanceUpdate, ShowType::Right, false, true);
    app.Settle();
    return Editor();
  }
  // Empties the field before typing, so the old text doesn't mix with the new. The field is still
  // being edited afterwards.
  void Replace(TQ_RichInputField* field, const QString& text) {
    app.finger.Tap(field);
    field->SetText({});
    app.finger.Type(text);
  }
  // The alert on top, or null.
  AlertScreen* Alert() const { return qobject_cast<AlertScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel()); }
  // An alert screen holds two views, one with a plain message and one with a question, and the
  // title comes from the visible one. Without an alert the text is empty, so a comparison fails
  // instead of following a null pointer.
  QString AlertTitle() const {
    if (!Alert()) return {};
    return Alert()->AlertViewItem->isVisible() ? Alert()->AlertViewItem->Title->Text()
                                               : Alert()->ConfirmViewItem->Title->Text();
  }
  QString Total(const QString& name) { return service.Child(name)["total"].toString(); }
  QQuickItem* Selected() const { return Selection::Current(&app.window); }
  // Tab, or Shift+Tab, from the field that has the keyboard: the keyboard goes at once and comes back for the next
  // field half a second later. Nothing else takes the focus meanwhile, nor moves it on afterwards.
  QQuickItem* TabFrom(QQuickItem* field, Qt::KeyboardModifiers modifiers = {}) {
    // EXPECT and not ASSERT, as gtest's fatal checks can't be used in a function that returns a
    // value.
    EXPECT_EQ(Selected(), field);
    app.finger.Key(Qt::Key_Tab, modifiers);
    EXPECT_EQ(Selected(), nullptr) << "no other focus chain moved it";
    // Just past the half second after which the next field gets the keyboard. The longer wait
    // further down would reveal a second, late move.
    app.device.Advance(0.6);
    QQuickItem* next = Selected();
    app.device.Advance(1);
    EXPECT_EQ(Selected(), next) << "it moved once";
    return next;
  }

  RunningApp app;
  // Refers into `app` and so stays declared after it, since members are built in the order of
  // declaration.
  LocalService& service = app.service;
};

// Saving a new child takes two requests: the first makes it, the second brings the rest of the
// form. The test also pins the values a new form starts with.
TEST_F(ChildEditor, ANewChildIsMadeAndThenGetsTheRestOfItsForm) {
  AllowanceUpdateScreen* editor = OpenForNewChild();
  ASSERT_TRUE(editor);
  EXPECT_FALSE(editor->Delete->isVisible());
  EXPECT_EQ(editor->TitleAllowance->Text(), "Weekly allowance") << "the sample family is paid weekly";
  // FromUnits takes whole units and a number of decimals: (5, 0) is 5, and (250, 2) further down
  // is 2.50.
  EXPECT_EQ(editor->AllowanceInfo->Text(), ProfileLocale::AsCurrencyNoSymbol(Decimal::FromUnits(5, 0), true));
  EXPECT_EQ(editor->TotalInfo->Text(), ProfileLocale::AsCurrencyNoSymbol(Decimal(), true));
  // The values filled in beforehand don't count as the user's changes.
  EXPECT_FALSE(editor->ChangesMade());
  // Read from the form and not fixed here, so the test only asks that the avatar shown is the one
  // stored.
  const int avatar = editor->MapNewAllowanceData()->avatar;
  EXPECT_GT(avatar, 0);

  app.finger.Tap(editor->NameInfo);
  app.finger.Type("Ada");
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(service.Requests("/addallowance").size(), 1u);
  EXPECT_EQ(service.Requests("/setallowanceparams").size(), 1u);
  const QJsonObject ada = service.Child("Ada");
  EXPECT_EQ(ada["weekly"].toString(), "5.00");
  EXPECT_EQ(ada["daily"].toString(), "0.00");
  EXPECT_EQ(ada["total"].toString(), "0.00");
  EXPECT_EQ(ada["pin"].toString(), "");
  EXPECT_EQ(ada["avatar"].toInt(), avatar);
  EXPECT_NE(Editor(), editor) << "the editor has gone";
}

TEST_F(ChildEditor, ANameTakesNoMoreThanTheServiceStores) {
  AllowanceUpdateScreen* editor = OpenForNewChild();
  ASSERT_TRUE(editor);
  app.finger.Tap(editor->NameInfo);
  // Types 12 * 15 = 180 characters, far more than are kept.
  app.finger.Type(QString("Bartholomew ").repeated(15));
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  // Four repeats make 48 characters, of which 40 stay: the name three times with its spaces is 36,
  // and "Bart" fills the last four.
  const QString kept = QString("Bartholomew ").repeated(4).left(40);
  EXPECT_EQ(service.Child(kept.trimmed())["name"].toString(), kept.trimmed());
  EXPECT_NE(Editor(), editor) << "saved and gone";
}

TEST_F(ChildEditor, TheNewChildsRobotStaysOnItsScreenWhileTheScreenSlidesIn) {
  AllowanceUpdateScreen* editor = OpenForNewChild();
  app.finger.Tap(editor->NameInfo);
  app.finger.Type("Ada");
  app.finger.Tap(editor->SaveButton);
  int seen = 0;
  // 40 steps of 0.05 cover two seconds, from the save through the slide. The steps are short, so
  // that a robot drawn outside its screen for a moment is caught.
  for (int frame = 0; frame < 40; ++frame) {
    app.device.WaitForAnswers();
    app.device.Advance(0.05);
    app.finger.LayOut();
    const auto* screen = qobject_cast<AllowanceScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
    // Until the child's own screen is current there is nothing to measure.
    if (!screen) continue;
    for (QQuickItem* robot : app.finger.All<RobotGroup>(const_cast<AllowanceScreen*>(screen))) {
      // What is drawn of the robot: its rectangle, cut by every clipping item around it.
      QRectF drawn = robot->mapRectToScene(robot->boundingRect());
      // Each clipping ancestor cuts the rectangle further. A robot from x 350 to 450 inside a clip
      // that ends at 400 leaves 350 to 400.
      for (const QQuickItem* around = robot->parentItem(); around; around = around->parentItem()) {
        if (around->clip()) drawn &= around->mapRectToScene(around->boundingRect());
      }
      ++seen;
      // Fully clipped means nothing is drawn, which is fine wherever the robot stands.
      if (drawn.isEmpty()) continue;
      EXPECT_TRUE(screen->mapRectToScene(screen->boundingRect()).contains(drawn)) << "frame " << frame;
    }
  }
  // Without this the test would pass if no robot ever appeared.
  EXPECT_GT(seen, 0) << "the robot came";
}

TEST_F(ChildEditor, ANewChildsEditorStaysUntilItsSecondRequestHasEnded) {
  AllowanceUpdateScreen* editor = OpenForNewChild();
  app.finger.Tap(editor->NameInfo);
  app.finger.Type("Ada");
  // Lets the child be made and refuses only the request that follows, which leaves a child at the
  // service without its allowance.
  service.RefuseNext("/setallowanceparams", -104);
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(AlertTitle(), "Couldn't save the child");
  EXPECT_EQ(Editor(), editor) << "nothing has taken the editor's place";
  EXPECT_EQ(editor->NameInfo->Text(), "Ada");
  // The half-made child must not become the selected one, as the user is still in the editor.
  EXPECT_NE(AllowancesManager::Instance().SelectedAllowancePk(), service.ChildKey("Ada"));
  EXPECT_EQ(service.Child("Ada")["weekly"].toString(), "0.00") << "made, but without the rest";

  app.finger.Tap("OK");
  app.Settle();
  // The editor remembers that the child exists, so the second save repeats only the request that
  // failed.
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(service.Requests("/addallowance").size(), 1u) << "the child is not made twice";
  EXPECT_EQ(service.Child("Ada")["weekly"].toString(), "5.00");
  EXPECT_NE(Editor(), editor);
}

// The form was filled before another device moved money; the save keeps that money wherever the user didn't type.
TEST_F(ChildEditor, WhatTheUserLeftAloneComesFromTheChildAsItIsNow) {
  AllowanceUpdateScreen* editor = OpenFor("Maya");
  const Decimal before = AllowancesManager::Instance().GetAllowance(service.ChildKey("Maya"))->totalDV;
  service.Do("/allowancespend",
             {{"allowancepk", QString::number(service.ChildKey("Maya"))}, {"accountpk", "0"}, {"spend", "2.50"}});
  // Brings the spending into the app while the open form still shows the old balance.
  AllowancesManager::Instance().LoadAllowances({}, {});
  app.Settle();
  const QString spent = ProfileLocale::AsCurrencyNoSymbolUSLocale(before - Decimal::FromUnits(250, 2));
  ASSERT_EQ(Total("Maya"), spent);

  // Only the name is typed. If the save sent the form's old balance along, the 2.50 just spent
  // would come back.
  Replace(editor->NameInfo, "Maya Rose");
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(Total("Maya Rose"), spent) << "the rename leaves the spending in place";

  editor = OpenFor("Maya Rose");
  Replace(editor->TotalInfo, "-12.5");
  // Moving to another field ends the editing, and that is when the typed amount is read and
  // written out in full.
  app.finger.Tap(editor->NameInfo);
  EXPECT_EQ(editor->TotalInfo->Text(), ProfileLocale::AsCurrencyNoSymbol(Decimal::FromUnits(-1250, 2), true))
      << "a balance may be below zero";
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(Total("Maya Rose"), "-12.50") << "what was typed wins";
}

TEST_F(ChildEditor, SaveEndsTheEditingOfAFieldFirstAndReadsNothingUnreadable) {
  AllowanceUpdateScreen* editor = OpenFor("Leo");
  Replace(editor->AllowanceInfo, "7.555");
  ASSERT_TRUE(editor->AllowanceInfo->IsFocused());
  // Called directly while the field has the focus, so the save itself has to end the editing. The
  // text is checked before Settle(), which shows that the rounding happens within this call.
  editor->OnConfirmClick();
  EXPECT_EQ(editor->AllowanceInfo->Text(), ProfileLocale::AsCurrencyNoSymbol(Decimal::FromUnits(756, 2), true));
  app.Settle();
  EXPECT_EQ(service.Child("Leo")["weekly"].toString(), "7.56") << "the amount that the field showed";

  editor = OpenFor("Leo");
  Replace(editor->TotalInfo, "abc");
  app.finger.Tap(editor->NameInfo);
  // Text that can't be read turns into a zero that the user can see, so nothing is saved that the
  // form didn't show.
  EXPECT_EQ(editor->TotalInfo->Text(), ProfileLocale::AsCurrencyNoSymbol(Decimal(), true));
  EXPECT_TRUE(editor->ChangesMade());
}

// Both ways to save, the button and the yes on leaving, must pass the same check of the name. A
// refusal on the way out keeps the editor open and sends nothing.
TEST_F(ChildEditor, AnEmptyNameIsRefusedAlsoWhenSavingOnTheWayOut) {
  AllowanceUpdateScreen* editor = OpenFor("Nora");
  Replace(editor->NameInfo, "");
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(AlertTitle(), "What's their name?");
  app.finger.Tap("OK");
  app.Settle();

  editor->BackAction();
  app.Settle();
  ASSERT_EQ(AlertTitle(), "Save changes");
  app.finger.Tap("Yes");
  app.Settle();
  EXPECT_EQ(AlertTitle(), "What's their name?");
  EXPECT_EQ(Editor(), editor);
  EXPECT_EQ(service.Requests("/setallowanceparams").size(), 0u);
  EXPECT_EQ(service.Child("Nora")["name"].toString(), "Nora");
}

TEST_F(ChildEditor, APasscodeIsTypedTwiceAndReachesTheServiceOnlyWithTheSave) {
  AllowanceUpdateScreen* editor = OpenFor("Leo");
  app.finger.Tap(editor->ChildPasscodeToggle);
  app.Settle();
  app.finger.Tap(editor->PasscodeButton);
  app.Settle();
  ASSERT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  app.finger.Tap("Cancel");
  app.Settle();
  EXPECT_FALSE(editor->PasscodeEnabler->IsOn()) << "a passcode screen left at once changes nothing";
  EXPECT_FALSE(editor->ChangesMade());

  app.finger.Tap(editor->PasscodeButton);
  app.Settle();
  // 1357 twice in a row: the screen moves on to the repeat by itself after the fourth digit.
  for (const QChar digit : QString("13571357")) app.finger.Tap(QString(digit));
  app.Settle();
  EXPECT_EQ(AlertTitle(), "Heads up");
  app.finger.Tap("OK");
  app.Settle();
  EXPECT_TRUE(editor->PasscodeEnabler->IsOn());
  // Until the save, the new passcode lives only in the form.
  EXPECT_EQ(service.Child("Leo")["pin"].toString(), "") << "not before the save";
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(service.Child("Leo")["pin"].toString(), "1357");
}

// The device keeps 0 as long as no child was ever chosen, which is also the key of a child not yet made.
TEST_F(ChildEditor, OnlyAStoredChildCanBeTheDevicesBiometricChild) {
  LocalDataKeeper& device = LocalDataKeeper::Instance();
  ASSERT_EQ(device.ChildPasscodeBiometricPK(), 0);
  AllowanceUpdateScreen* editor = OpenForNewChild();
  // Told once, for good.
  device.SetDontShowKey(static_cast<int>(DontShowAgainKey::ALERT_CHILD_PASSCODE_OPTIONS));
  // The explanation was marked as seen above, so no alert gets in the way of the steps that
  // follow.
  app.finger.Tap(editor->ChildPasscodeToggle);
  app.Settle();
  editor->OnChildPasscodeSuccess("2468");
  // The device's 0 and the new child's key 0 are equal, yet they must not count as a match, or an
  // unsaved child would appear as the chosen one.
  EXPECT_FALSE(editor->BiometricEnabledPanel->isVisible());
  editor->OnPasscodeSet();
  // Had the two zeros matched, switching off would have written -1 here.
  EXPECT_EQ(device.ChildPasscodeBiometricPK(), 0) << "switching it off again forgets nobody";
  editor->OnChildPasscodeSuccess("2468");
  EXPECT_FALSE(editor->BiometricEnabledPanel->isVisible());

  const int nora = service.ChildKey("Nora");
  device.SetChildPasscodeBiometricPK(nora);
  // Set only in the app's copy, which is enough for the editor to open with a passcode in place.
  AllowancesManager::Instance().GetAllowance(nora)->pin = "1111";
  editor = OpenFor("Nora");
  app.finger.Tap(editor->ChildPasscodeToggle);
  app.Settle();
  EXPECT_TRUE(editor->BiometricEnabledPanel->isVisible());
  app.finger.Tap(editor->PasscodeButton);
  EXPECT_FALSE(editor->BiometricEnabledPanel->isVisible());
  // -1 marks a choice that was taken back, as opposed to 0 for one never made.
  EXPECT_EQ(device.ChildPasscodeBiometricPK(), -1) << "the child's passcode is gone, and so is the device's choice";
}

TEST_F(ChildEditor, AFailedDeleteKeepsEverythingAndAGoodOneReturnsHome) {
  AllowanceUpdateScreen* editor = OpenFor("Nora");
  ASSERT_TRUE(editor->Delete->isVisible());
  // Applies to one request only, so the second delete below goes through.
  service.RefuseNext("/deleteallowance", -104);
  app.finger.Tap(editor->Delete);
  app.Settle();
  ASSERT_EQ(AlertTitle(), "Delete this child?");
  app.finger.Tap("Yes");
  app.Settle();
  EXPECT_EQ(AlertTitle(), "Couldn't delete the child");
  EXPECT_FALSE(Alert()->AlertViewItem->Message->Text().isEmpty()) << "with the service's words";
  app.finger.Tap("OK");
  app.Settle();
  EXPECT_EQ(Editor(), editor);
  EXPECT_EQ(service.Child("Nora")["name"].toString(), "Nora");

  app.finger.Tap(editor->Delete);
  app.Settle();
  app.finger.Tap("Yes");
  app.Settle();
  // Two of the three sample children are left.
  ASSERT_EQ(AllowancesManager::Instance().Allowances().size(), 2u);
  for (const AllowancePtr& child : AllowancesManager::Instance().Allowances()) EXPECT_NE(child->name, "Nora");
  EXPECT_FALSE(app.screens->ContentPanelVisible()) << "back on the home tab";
}

TEST_F(ChildEditor, ASaveOrADeleteAfterTheLockWasClosedWaitsForTheParentalPasscode) {
  AllowanceUpdateScreen* editor = OpenFor("Leo");
  ASSERT_TRUE(editor);
  Replace(editor->NameInfo, "Leon");
  const std::vector<LockButton*> locks = app.finger.All<LockButton>();
  ASSERT_FALSE(locks.empty());
  // The last lock button found is the editor's own; the check below confirms that it closes the
  // lock.
  app.finger.Tap(locks.back());
  app.Settle();
  ASSERT_TRUE(ProfileManager::Instance().IsLock()) << "the editor's own lock button closes the lock";

  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_TRUE(service.Requests("/setallowanceparams").empty());
  // The passcode completes the save that was waiting; the save button isn't tapped again.
  app.finger.Type("1234");
  app.Settle();
  EXPECT_EQ(service.Child("Leon")["name"].toString(), "Leon") << "saved once the passcode is given";

  OpenFor("Nora");
  ProfileManager::Instance().Lock();
  app.finger.Tap(Editor()->Delete);
  app.Settle();
  // The question comes before the passcode, so even after the yes no request may have gone out.
  app.finger.Tap("Yes");
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_TRUE(service.Requests("/deleteallowance").empty());
}

TEST_F(ChildEditor, ForgottenPasscodesAreMailedOnlyAfterTheAccountPassword) {
  // Gives Maya a passcode at the service, so that there is one that could wrongly turn up in the
  // mail.
  service.Do("/setallowanceparams", {{"allowancepk", QString::number(service.ChildKey("Maya"))}, {"pin", "8642"}});
  AllowanceUpdateScreen* editor = OpenFor("Maya");
  app.finger.Tap(editor->ChildPasscodeToggle);
  app.Settle();
  // The wrong password has to come first: a mail sent by the right one would still be the last
  // mail, and its absence couldn't be checked any more.
  for (const auto& [password, title] :
       {std::pair{"wrong", "That password isn't right"}, {LocalService::kPassword, "Check your inbox"}}) {
    app.finger.Tap(editor->RecoverPasscodes);
    app.Settle();
    auto* verify = qobject_cast<PasswordVerifyScreen*>(app.screens->ScreenNavigationPanel->CurrentPanel());
    ASSERT_TRUE(verify);
    app.finger.Tap(verify->Password);
    app.finger.Type(password);
    app.finger.Tap("OK");
    app.Settle();
    EXPECT_EQ(AlertTitle(), title);
    // Both sides are true or false together: no mail after the wrong password, a mail after the
    // right one.
    EXPECT_EQ(service.LastMail().isEmpty(), QString(password) == "wrong");
    if (QString(password) != "wrong") {
      // As the alert says: the parental passcode, and none of the children's.
      EXPECT_THAT(service.LastMail().toStdString(), testing::HasSubstr("1234"));
      EXPECT_THAT(service.LastMail().toStdString(), testing::Not(testing::HasSubstr("8642")));
    }
    if (QString(password) == "wrong") {
      EXPECT_TRUE(Alert()->AlertViewItem->Message->Text().isEmpty());
    }
    app.finger.Tap("OK");
    app.Settle();
  }
}

TEST_F(ChildEditor, AChosenAvatarOrPhotoIsSavedWithTheChild) {
  AllowanceUpdateScreen* editor = OpenFor("Leo");
  app.finger.Tap(editor->PictureButton);
  app.Settle();
  app.finger.Tap("Choose an avatar");
  app.Settle();
  auto* grid = qobject_cast<AvatarsScreen*>(app.screens->ContentNavigationPanel->CurrentPanel());
  ASSERT_TRUE(grid);
  // Avatars are numbered from 1, so the item at index 4 is stored as 5. That leaves 0 free for a
  // child with a photo.
  app.finger.Tap(grid->Items()[4]);
  app.Settle();
  ASSERT_EQ(Editor(), editor);
  EXPECT_TRUE(editor->ChangesMade());
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  EXPECT_EQ(service.Child("Leo")["avatar"].toInt(), 5);

  editor = OpenFor("Nora");
  // The picture has to be ready before the app asks the camera for one.
  app.device.Camera().Offer(SamplePhoto("themes/theme_bedroom_clean.svg"));
  app.finger.Tap(editor->PicTapInfoButton);
  app.Settle();
  app.finger.Tap("Take a photo");
  app.Settle();
  app.finger.Tap("Use this picture");
  app.Settle();
  ASSERT_EQ(Editor(), editor);
  EXPECT_FALSE(editor->Picture->Image().isNull());
  app.finger.Tap(editor->SaveButton);
  app.Settle();
  // The photo takes the avatar's place, and the stored number goes to 0.
  EXPECT_EQ(service.Child("Nora")["avatar"].toInt(), 0);
  EXPECT_FALSE(service.Child("Nora")["image"].toString().isEmpty()) << "the photo went along";
}

TEST_F(ChildEditor, TabGoesToTheNextFieldDownAndThenAcrossTheRow) {
  AllowanceUpdateScreen* editor = OpenFor("Maya");
  ASSERT_TRUE(editor);
  // The allowance and the balance stand side by side under the name.
  ASSERT_NEAR(editor->AllowanceInfo->mapToScene({0, 0}).y(), editor->TotalInfo->mapToScene({0, 0}).y(), 1);
  // Together with the check above, this makes sure that the two fields share a row; otherwise the
  // expected order would mean something else.
  ASSERT_LT(editor->AllowanceInfo->mapToScene({0, 0}).x(), editor->TotalInfo->mapToScene({0, 0}).x());
  app.finger.Tap(editor->NameInfo);
  EXPECT_EQ(TabFrom(editor->NameInfo), editor->AllowanceInfo);
  EXPECT_EQ(TabFrom(editor->AllowanceInfo), editor->TotalInfo);
}

TEST_F(ChildEditor, ShiftTabGoesBackAcrossTheRowAndThenUp) {
  AllowanceUpdateScreen* editor = OpenFor("Maya");
  ASSERT_TRUE(editor);
  app.finger.Tap(editor->TotalInfo);
  EXPECT_EQ(TabFrom(editor->TotalInfo, Qt::ShiftModifier), editor->AllowanceInfo);
  // By the order of the controls, the picture's buttons would come first.
  EXPECT_EQ(TabFrom(editor->AllowanceInfo, Qt::ShiftModifier), editor->NameInfo);
  // Going back from the first field doesn't wrap round to the last.
  EXPECT_EQ(TabFrom(editor->NameInfo, Qt::ShiftModifier), nullptr) << "the first field leaves the form";
}

}  // namespace
}  // namespace kelvo
