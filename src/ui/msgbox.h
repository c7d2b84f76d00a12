// The modal message box: a message, a question, or the details of a file.
#pragma once

#include "ui/details_panel.h"

#include <string_view>

namespace tib {

enum msgbox_type : int { MSGBOX_OK = 1, MSGBOX_YESNO = 2, MSGBOX_DETAILS = 4 };

// Shows the box until it is answered; false means that a question was answered with no. Away from
// the selector's screen it finds its own colours, and changes to fs_mode if the screen is small.
// details_panel.h describes the text that MSGBOX_DETAILS takes.
bool msgbox(int console, std::string_view text, msgbox_type type);

// Whether the last box put back what it had covered. If not, its caller has to redraw.
bool get_msgbox_screen_restored();

} // namespace tib
