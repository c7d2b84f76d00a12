// The slideshow of the tagged files.
#pragma once

#include <vector>

namespace tib {

// Shows them one after another, until the last or, when looping, until the user stops it. A file
// that will not load ends it too. The caller has to rebuild its screen afterwards.
void fs_slideshow();

// Puts the list in a random order.
void ss_shuffle(std::vector<int>& ss_list);

} // namespace tib
