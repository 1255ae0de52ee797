#pragma once

#include <memory>

namespace kelvo {

class CanvasWindow;

// The composition root: makes, wires and destroys the whole app, on the platform that is in place, and shows its
// window.
class App {
 public:
  App();
  ~App();

  CanvasWindow& Window();

 private:
  struct Members;

  std::unique_ptr<Members> m_members;
};

}  // namespace kelvo
