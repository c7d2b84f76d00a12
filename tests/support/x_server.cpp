// A private X display.
#include "support/x_server.h"

#include <cstdlib>
#include <stdexcept>

namespace tib {

// Starts Xvfb and points this process at it through the environment, so it has to exist before
// SDL's video starts. Xvfb writes its display number and a newline to standard output when it is
// ready; waiting for the newline avoids reading half a number, and the wait also ends if the
// server dies. An output of "99" makes DISPLAY ":99".
x_server::x_server(int depth, const std::string& size)
    : xvfb_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
             size + "x" + std::to_string(depth)})
{
    eventually([this] { return xvfb_.output_so_far().ends_with('\n') || !xvfb_.running(); });
    if (!xvfb_.running())
        throw std::runtime_error("Xvfb did not start: " + xvfb_.wait().err);
    setenv("DISPLAY", (":" + std::to_string(std::stoi(xvfb_.output_so_far()))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace tib
