#include "upis/CeoUpis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace upis {

namespace {

struct Oslobodi {
    void operator()(char* put) const noexcept { std::free(put); }  // NOLINT(*-no-malloc)
};

// The file a path names: a symbolic link's target, so that the link stays.
std::string Cilj(const std::string& ime) {
    struct stat opis {};
    if (::lstat(ime.c_str(), &opis) == 0 && S_ISLNK(opis.st_mode)) {
        const std::unique_ptr<char, Oslobodi> put(::realpath(ime.c_str(), nullptr));
        if (put) {
            return put.get();
        }
    }
    return ime;
}

std::string Folder(const std::string& ime) {
    const std::size_t kosa = ime.rfind('/');
    if (kosa == std::string::npos) {
        return ".";
    }
    return kosa == 0 ? std::string("/") : ime.substr(0, kosa);
}

// A name beside the target that no other file has: hidden, the target's
// name (shortened so that the whole stays within a name's 255 bytes), the
// process and a counter.
std::string ImeUzCilj(const std::string& cilj, const char* nastavak) {
    static std::atomic<unsigned long> brojac{0};
    constexpr std::size_t NajduzeIme = 200;
    const std::size_t kosa = cilj.rfind('/');
    const std::string osnova = cilj.substr(kosa == std::string::npos ? 0 : kosa + 1, NajduzeIme);
    return Folder(cilj) + "/." + osnova + '.' + std::to_string(::getpid()) + '-' +
           std::to_string(brojac++) + nastavak;
}

// Every byte written, a short write continued; false with errno set.
bool UpisiSve(int opisnik, std::string_view sadrzaj) {
    constexpr std::size_t NajviseOdjednom = std::size_t{1} << 30U;
    while (!sadrzaj.empty()) {
        const ssize_t upisano =
            ::write(opisnik, sadrzaj.data(), std::min(sadrzaj.size(), NajviseOdjednom));
        if (upisano < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (upisano == 0) {
            errno = EIO;
            return false;
        }
        sadrzaj.remove_prefix(static_cast<std::size_t>(upisano));
    }
    return true;
}

// A temporary file beside the target with all of its content on the disk,
// closed; its name, or the errno of the step that failed (the file removed).
struct Privremeni {
    std::string ime;
    int greska = 0;
};

Privremeni Pripremi(const std::string& cilj, std::string_view sadrzaj) {
    struct stat stari {};
    const bool postoji = ::stat(cilj.c_str(), &stari) == 0;
    // A new file gets what the user's umask leaves of rw for all, as any
    // program's new file; a replaced one keeps its own mode.
    constexpr mode_t Novi = 0666;
    Privremeni privremeni;
    int opisnik = -1;
    constexpr int Pokusaja = 100;
    for (int i = 0; i < Pokusaja && opisnik < 0; ++i) {
        privremeni.ime = ImeUzCilj(cilj, ".tmp");
        // open's mode is C's variadic argument.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
        opisnik = ::open(privremeni.ime.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Novi);
        if (opisnik < 0 && errno != EEXIST) {
            break;
        }
    }
    if (opisnik < 0) {
        privremeni.greska = errno;
        return privremeni;
    }
    bool uspeh = true;
    if (postoji) {
        constexpr mode_t Dozvole = 07777;
        // Another owner's file written by root stays theirs where it can; a
        // user who may not give it away writes it as their own.
        const bool svojina = ::fchown(opisnik, stari.st_uid, stari.st_gid) == 0;
        static_cast<void>(svojina);
        uspeh = ::fchmod(opisnik, stari.st_mode & Dozvole) == 0;
    }
    uspeh = uspeh && UpisiSve(opisnik, sadrzaj);
    // A file system that cannot sync (EINVAL) has nothing more to write.
    uspeh = uspeh && (::fsync(opisnik) == 0 || errno == EINVAL);
    const int greskaPisanja = errno;
    const bool zatvoren = ::close(opisnik) == 0;
    if (!uspeh || !zatvoren) {
        privremeni.greska = uspeh ? errno : greskaPisanja;
        if (privremeni.greska == 0) {
            privremeni.greska = EIO;
        }
        (void)::unlink(privremeni.ime.c_str());
    }
    return privremeni;
}

bool JeObican(const std::string& ime) {
    struct stat opis {};
    return ::stat(ime.c_str(), &opis) == 0 && S_ISREG(opis.st_mode);
}

void SinhronizujFolder(const std::string& cilj) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open without a mode.
    const int folder = ::open(Folder(cilj).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        (void)::close(folder);
    }
}

// Each target but the last kept under a second name (a hard link, which
// takes no room), so that a later rename that fails can put it back; and
// whether each target was there.
struct Rezerve {
    std::vector<std::string> imena;
    std::vector<bool> postojali;
};

Rezerve NapraviRezerve(const std::vector<std::string>& ciljevi) {
    Rezerve rezerve{std::vector<std::string>(ciljevi.size()), std::vector<bool>(ciljevi.size())};
    for (std::size_t i = 0; i < ciljevi.size(); ++i) {
        rezerve.postojali[i] = JeObican(ciljevi[i]);
        if (i + 1 < ciljevi.size() && rezerve.postojali[i]) {
            rezerve.imena[i] = ImeUzCilj(ciljevi[i], ".old");
            if (::link(ciljevi[i].c_str(), rezerve.imena[i].c_str()) != 0) {
                rezerve.imena[i].clear();
            }
        }
    }
    return rezerve;
}

// The targets before the one whose rename failed put back as they were: the
// old file from its second name, a new one removed.
void Vrati(const std::vector<std::string>& ciljevi, Rezerve& rezerve, std::size_t neuspeli) {
    for (std::size_t j = 0; j < neuspeli; ++j) {
        if (!rezerve.imena[j].empty() &&
            ::rename(rezerve.imena[j].c_str(), ciljevi[j].c_str()) == 0) {
            rezerve.imena[j].clear();
        } else if (!rezerve.postojali[j]) {
            (void)::unlink(ciljevi[j].c_str());
        }
    }
}

}  // namespace

bool PostojiANijeObican(const std::string& ime) {
    struct stat opis {};
    return ::stat(ime.c_str(), &opis) == 0 && !S_ISREG(opis.st_mode);
}

std::optional<Neuspeh> UpisiCele(std::span<const Fajl> fajlovi) {
    std::vector<std::string> ciljevi;
    for (const Fajl& fajl : fajlovi) {
        if (PostojiANijeObican(fajl.ime)) {
            return Neuspeh{Neuspeh::Vrsta::NijeObican, 0, fajl.ime};
        }
        ciljevi.push_back(Cilj(fajl.ime));
    }
    std::vector<std::string> privremeni;
    const auto ukloni = [&privremeni](std::size_t od) {
        for (std::size_t i = od; i < privremeni.size(); ++i) {
            (void)::unlink(privremeni[i].c_str());
        }
    };
    for (std::size_t i = 0; i < fajlovi.size(); ++i) {
        Privremeni pripremljen = Pripremi(ciljevi[i], fajlovi[i].sadrzaj);
        if (pripremljen.greska != 0) {
            ukloni(0);
            return Neuspeh{Neuspeh::Vrsta::Sistem, pripremljen.greska, fajlovi[i].ime};
        }
        privremeni.push_back(std::move(pripremljen.ime));
    }
    Rezerve rezerve = NapraviRezerve(ciljevi);
    std::optional<Neuspeh> neuspeh;
    for (std::size_t i = 0; i < fajlovi.size() && !neuspeh; ++i) {
        if (::rename(privremeni[i].c_str(), ciljevi[i].c_str()) == 0) {
            continue;
        }
        neuspeh = Neuspeh{Neuspeh::Vrsta::Sistem, errno, fajlovi[i].ime};
        ukloni(i);
        Vrati(ciljevi, rezerve, i);
    }
    for (const std::string& rezerva : rezerve.imena) {
        if (!rezerva.empty()) {
            (void)::unlink(rezerva.c_str());
        }
    }
    if (!neuspeh) {
        for (const std::string& cilj : ciljevi) {
            SinhronizujFolder(cilj);
        }
    }
    return neuspeh;
}

}  // namespace upis
