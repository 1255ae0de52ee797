#pragma once

#include <memory>

namespace kelvo {

class ScreenDelegate;
class StartUpFlow;

// The half of the app that needs no window: makes, wires and destroys the service client, the stores and the managers,
// on the platform that is in place. Each of them is reached through its own Instance().
class Services {
 public:
  // Sends nothing and shows nothing yet.
  Services();
  ~Services();

  // Runs the start-up flow on these screens.
  void Start(ScreenDelegate& screens);
  // Lets go of the screens. Call it before they are destroyed: an error that they still hold would be routed to them.
  void Stop();

 private:
  struct Members;

  std::unique_ptr<Members> m_members;
  std::unique_ptr<StartUpFlow> m_flow;
};

}  // namespace kelvo
