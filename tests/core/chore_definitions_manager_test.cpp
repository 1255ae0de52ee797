/*
 * Checks when the loaded chore definitions are kept, announced or dropped. Every test starts with
 * definitions 3 and 4 loaded, and the manager's own signal is noted as "library" among the
 * fixture's events, so its order relative to "done" is compared too.
 */
#include "core/chore_definitions_manager.h"

#include "core/core_fixture.h"

namespace kelvo {
namespace {

class ChoreLibrary : public CoreTest {
 protected:
  ChoreLibrary() {
    SignIn();
    QObject::connect(&library, &ChoreDefinitionsManager::UpdatedDefinitions, &server, [this] { events << "library"; });
    Answer("/getchoredefinitions", {{"choredefinitions", {{{"pk", 3}}, {{"pk", 4}}}}});
    library.LoadDefinitions(Done(), Failed());
    EXPECT_EQ(Events(), "library, done");
    EXPECT_TRUE(library.IsLoad());
  }

  ChoreDefinitionsManager& library = ChoreDefinitionsManager::Instance();
};

// The second round removes key 3 again, which is no longer held, so the caller gets "done" without
// a signal.
TEST_F(ChoreLibrary, AnnouncesARemovalOnlyWhenItHeldTheEntry) {
  for (const char* expected : {"library, done", "done"}) {
    library.RemoveDefinition(3, Done(), Failed());
    EXPECT_EQ(Events(), expected);
    ASSERT_EQ(library.Definitions().size(), 1);
    EXPECT_EQ(library.Definitions()[0]->pk, 4);
  }
}

// The old entries are not kept as a fallback: a failed load leaves the list empty and unloaded,
// and listeners hear nothing of it.
TEST_F(ChoreLibrary, IsDroppedSilentlyByAFailedLoad) {
  server.Script("/getchoredefinitions", {ScriptedAnswer::Status(500)});
  library.LoadDefinitions(Done(), Failed());
  EXPECT_EQ(Events(), "failed");
  EXPECT_FALSE(library.IsLoad());
  EXPECT_THAT(library.Definitions(), IsEmpty());
}

TEST_F(ChoreLibrary, IsDroppedByARefresh) {
  Refresh(Family());
  EXPECT_FALSE(library.IsLoad());
}

TEST_F(ChoreLibrary, IsNotHandedOnToTheNextFamily) {
  Auth().ClearCredentials();
  Answer("/login", Family({{"userpk", 6}}));
  Auth().Login("sam@example.com", "other", {}, Failed());
  Settle();
  EXPECT_FALSE(library.IsLoad());
  EXPECT_THAT(library.Definitions(), IsEmpty());
}

}  // namespace
}  // namespace kelvo
