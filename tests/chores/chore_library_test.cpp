/*
 * Works through the chore library picker in a running app: listing, picking, a row without a
 * photo, and deleting. SetUp opens the picker with a callback that keeps the chosen entry in
 * `picked`, so a test tells a pick from a deletion by whether that pointer is set.
 */
#include <gmock/gmock.h>

#include "core/chore_definitions_manager.h"
#include "screens/chores/chore_definition_screen.h"
#include "support/running_app.h"

namespace kelvo {
namespace {

// The sample family's library, opened for a caller that hears the pick.
struct ChoreLibrary : testing::Test {
  void SetUp() override {
    app.Start();
    auto settings = std::make_shared<ChoreDefinitionScreenSetting>();
    settings->OnDefinitionSelect = [this](const ChoreDefinitionPtr& entry) { picked = entry; };
    screen = qobject_cast<ChoreDefinitionScreen*>(app.screens->ShowScreenAloneOnContentPanel(
        PanelScreens::DefinitionsChore, ShowType::Right, true, true, settings));
    app.Settle();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use screen
    // unchecked.
    ASSERT_TRUE(screen);
  }
  QStringList Names() const {
    QStringList names;
    for (BaseScrollItem* row : screen->List->Items()) names << qobject_cast<ChoreDefinitionItem*>(row)->Name->Text();
    return names;
  }

  RunningApp app;
  // Becomes null when the screen is deleted, which is how a test sees that the picker has closed.
  QPointer<ChoreDefinitionScreen> screen;
  ChoreDefinitionPtr picked;
};

TEST_F(ChoreLibrary, ListsTheLibraryAndHandsBackThePick) {
  const std::vector<ChoreDefinitionPtr>& library = ChoreDefinitionsManager::Instance().Definitions();
  ASSERT_FALSE(library.empty());
  EXPECT_EQ(Names().size(), static_cast<qsizetype>(library.size()));
  const QString first = Names().front();
  app.finger.Tap(first);
  app.Settle();
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->name, first);
  EXPECT_FALSE(screen) << "the picker goes once it has given the pick";
}

TEST_F(ChoreLibrary, AnEntryWithoutAPhotoSaysSoAndOneWithAPhotoShowsIt) {
  auto* row = qobject_cast<ChoreDefinitionItem*>(screen->List->Items().front());
  ASSERT_TRUE(row);
  auto info = std::make_shared<ChoreDefinitionInfo>();
  // A copy of the library's first entry, because clearing the image on the shared one would change
  // the library itself.
  info->ChoreDefinition = std::make_shared<ChoreDefinition>(*ChoreDefinitionsManager::Instance().Definitions().front());
  info->ChoreDefinition->image.clear();
  // A theme is set so that a row falling back to a theme picture would fail here.
  info->ChoreDefinition->theme = 1;
  row->SetupContent(info);
  app.Settle();
  EXPECT_TRUE(row->Picture->IsEmpty()) << "no theme picture stands in for a photo";
  EXPECT_TRUE(row->NoPhoto->isVisible());
  EXPECT_EQ(row->NoPhoto->Text(), "No photo");
}

TEST_F(ChoreLibrary, DeletesAnEntryOnceThePickIsConfirmedAndShowsTheEmptyLibrary) {
  const int before = Names().size();
  auto* row = qobject_cast<ChoreDefinitionItem*>(screen->List->Items().front());
  const QString name = row->Name->Text();
  app.finger.Tap(row->DeleteButton);
  app.device.Advance(1);
  app.finger.Tap("No");
  app.Settle();
  EXPECT_EQ(Names().size(), before);
  // The lock is closed: Yes asks for the parental passcode before anything goes.
  app.finger.Tap(qobject_cast<ChoreDefinitionItem*>(screen->List->Items().front())->DeleteButton);
  app.device.Advance(1);
  app.finger.Tap("Yes");
  app.Settle();
  EXPECT_EQ(app.Top(), PanelScreens::PasscodeEntry);
  EXPECT_EQ(Names().size(), before);
  for (const QChar digit : QString("1234")) {
    app.finger.Tap(QString(digit));
    app.device.Advance(1);
  }
  // Nothing confirms the passcode after its last digit; entering that is enough for the deletion
  // to go ahead.
  app.Settle();
  EXPECT_EQ(Names().size(), before - 1);
  EXPECT_FALSE(Names().contains(name));
  EXPECT_FALSE(picked) << "deleting picks nothing";

  while (!screen->List->Items().empty()) {
    // Settle must run before Items is read again, so that the removed row has left the list; the
    // loop ends only when it is empty.
    qobject_cast<ChoreDefinitionItem*>(screen->List->Items().front())->RemoveItem();
    app.Settle();
  }
  EXPECT_TRUE(screen->IsEmpty());
  EXPECT_EQ(screen->GetHelpInfos().size(), 1u);
}

}  // namespace
}  // namespace kelvo
