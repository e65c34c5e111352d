#include "app/process_setup.hpp"

#include <csignal>

namespace fourier {

void SetUpProcess() {
#ifdef SIGXFSZ  // POSIX only: Windows has no file-size signal
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace fourier
