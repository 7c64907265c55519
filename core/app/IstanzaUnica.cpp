#include "core/app/IstanzaUnica.h"

#include "core/store/Diagnostica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace alvora {

IstanzaUnica::IstanzaUnica(const fs::path& cartella)
{
    const fs::path file = cartella / "alvora.lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // Without a lock file we cannot tell; better to run than to refuse.
        Diagnostica(std::string("blocco d'istanza non disponibile: ") + std::strerror(errno));
        acquisita_ = true;
        return;
    }
    acquisita_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

IstanzaUnica::~IstanzaUnica()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace alvora
