#pragma once

#include <memory>

namespace kelvo {

class CanvasWindow;
class ScreenManager;

// The composition root: makes, wires and destroys the whole app, on the platform that is in place.
class App {
 public:
  // Shows and sends nothing yet.
  App();
  ~App();

  // Shows the window and runs the start-up flow.
  void Start();

  CanvasWindow& Window();
  ScreenManager& Screens();

 private:
  struct Members;

  std::unique_ptr<Members> m_members;
};

}  // namespace kelvo
