#include "app/app.h"

namespace kelvo {

App::App() = default;

App::~App() = default;

}  // namespace kelvo
