#pragma once

namespace kelvo {

// The composition root: makes, wires and destroys the whole app, on the platform that is in place.
class App {
 public:
  App();
  ~App();
};

}  // namespace kelvo
