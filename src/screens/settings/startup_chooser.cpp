/*
 * Passes each start-up question on to the screen that holds the rule for it and keeps no state of
 * its own.
 */
#include "screens/settings/startup_chooser.h"

#include "screens/settings/feedback_screens.h"
#include "screens/settings/prompt_screens.h"

namespace kelvo {

bool StartupChooser::ReviewDue() { return ReviewTheAppScreen::ShouldShow(); }

bool StartupChooser::FeedbackQuestionAllowed() { return FeedbackQuestionScreen::ShouldShowScreen(); }

bool StartupChooser::TipDue() { return TipOfTheDayScreen::ShouldShow(); }

void StartupChooser::ShowUnprompted(BaseScreen* feedbackScreen, bool unprompted) {
  // The cast gives null for a null pointer or another kind of screen, and nothing happens then.
  if (auto* question = qobject_cast<FeedbackQuestionScreen*>(feedbackScreen)) question->ShowUnpromptedUI(unprompted);
}

}  // namespace kelvo
