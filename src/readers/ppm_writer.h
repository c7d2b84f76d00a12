// Writing the loaded picture out as a PPM file.
#pragma once

namespace tib {

// Writes it to standard output in the raw (P6) form. A failure to write is fatal.
void write_ppm_stdout();

} // namespace tib
