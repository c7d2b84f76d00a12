// Copying, moving, renaming and deleting files of the current directory. No dialogs here.
//
// Nothing here ever replaces an existing name, even one that is only a broken link. An operation
// that fails leaves the original as it was, and leaves no copy unless the original is out of reach.
#pragma once

#include <string>

namespace tib {

// The copy gets the default permissions and the present time. Only regular files can be copied.
bool copy_file_to_dir(const std::string& name, const std::string& destdir);

// Across file systems this copies, keeping times, owner and permissions as far as it can, and
// removes the original only once the copy is on the disk.
bool move_file_to_dir(const std::string& name, const std::string& destdir);

enum class rename_result { done, name_taken, failed };

// These two take the file's local thumbnail along with it.
rename_result rename_file_and_thumb(const std::string& name, const std::string& new_name);
bool delete_file_and_thumb(const std::string& name);

} // namespace tib
