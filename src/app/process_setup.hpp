#pragma once

// What the process needs from the system before anything else runs.

namespace fourier {

// Ignores SIGXFSZ. Under a file-size limit (ulimit -f) the system would otherwise end the
// program at the first write past it, with the document and its undo history; ignored, the
// write fails with EFBIG and the export reports it like any other write failure. Call it first
// thing in main; the tests' main calls it too, so they take the program's path.
void SetUpProcess();

}  // namespace fourier
