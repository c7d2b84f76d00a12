// A private X display.
#pragma once

#include "support/process.h"

namespace tib {

// Runs an Xvfb, by default large enough for every mode, and points DISPLAY at it.
class x_server {
public:
    explicit x_server(int depth = 24, const std::string& size = "1600x1200");

private:
    process xvfb_;
};

} // namespace tib
