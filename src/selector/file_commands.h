// The dialogs round renaming, copying, moving and deleting, and keeping the list in step.
//
// Each takes the number of the entry under the cursor, which must exist. The caller rebuilds the
// screen afterwards.
#pragma once

namespace tib {

void fs_rename_file(int cursor);
void fs_delete_file(int cursor);

// These work on the tagged files or, if there are none, on the one under the cursor. They stop at
// the first file that fails, and on Esc.
void fs_copy_tagged(int cursor);
void fs_move_tagged(int cursor);
void fs_delete_tagged(int cursor);

// Asks for a directory and changes to it. The caller reads the new list if this returns true.
bool fs_goto_dir();

} // namespace tib
