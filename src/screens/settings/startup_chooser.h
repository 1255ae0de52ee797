#pragma once

#include "screens/framework/screen_manager.h"

namespace kelvo {

// Answers the screen manager's start-up chooser from the small prompts and the feedback question: whether each of them
// is due, and how the feedback tab comes up.
class StartupChooser : public StartupPrompts {
 public:
  bool ReviewDue() override;
  bool FeedbackQuestionAllowed() override;
  bool TipDue() override;
  void ShowUnprompted(BaseScreen* feedbackScreen, bool unprompted) override;
};

}  // namespace kelvo
