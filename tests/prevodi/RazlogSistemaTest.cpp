/*
 * Checks that system errors are said in the program's own words in Serbian Latin, Serbian Cyrillic
 * and English. One table pairs errno values with their three expected texts, and a helper switches
 * the language and runs a test's checks under each. The simpler tests feed in numbers and ready
 * texts. The last one makes real files, a device and a pipe fail, collects the error texts first,
 * and then checks that each leads back to its number and on to the translated words.
 */
#include "prevodi/RazlogSistema.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "prevodi/Prevodilac.h"

namespace {

using prevodi::Jezik;

// One expected row: an errno value and its UTF-8 text in each language. The pointers refer to
// string literals, so they stay valid for the whole run.
struct Razlog {
    int broj;
    const char* latinica;
    const char* cirilica;
    const char* engleski;
};

// Every number a file of the program can meet, in the three languages.
constexpr auto Razlozi = std::to_array<Razlog>({
    {EPERM, "operacija nije dozvoljena", "операција није дозвољена", "Operation not permitted"},
    {ENOENT, "nema takvog fajla ili fascikle", "нема таквог фајла или фасцикле",
     "No such file or directory"},
    {EINTR, "prekinuto signalom", "прекинуто сигналом", "Interrupted system call"},
    {EIO, "greška ulaza ili izlaza", "грешка улаза или излаза", "Input/output error"},
    {ENXIO, "nema takvog uređaja ili adrese", "нема таквог уређаја или адресе",
     "No such device or address"},
    {EBADF, "neispravan opisnik fajla", "неисправан описник фајла", "Bad file descriptor"},
    {EAGAIN, "resurs trenutno nije dostupan", "ресурс тренутно није доступан",
     "Resource temporarily unavailable"},
    {ENOMEM, "nema dovoljno memorije", "нема довољно меморије", "Cannot allocate memory"},
    {EACCES, "pristup nije dozvoljen", "приступ није дозвољен", "Permission denied"},
    {EFAULT, "neispravna adresa", "неисправна адреса", "Bad address"},
    {EBUSY, "uređaj ili resurs je zauzet", "уређај или ресурс је заузет",
     "Device or resource busy"},
    {EEXIST, "fajl već postoji", "фајл већ постоји", "File exists"},
    {EXDEV, "fajl se ne može premestiti na drugi uređaj",
     "фајл се не може преместити на други уређај", "Invalid cross-device link"},
    {ENODEV, "nema takvog uređaja", "нема таквог уређаја", "No such device"},
    {ENOTDIR, "deo putanje nije fascikla", "део путање није фасцикла", "Not a directory"},
    {EISDIR, "to je fascikla, a ne fajl", "то је фасцикла, а не фајл", "Is a directory"},
    {EINVAL, "neispravan argument", "неисправан аргумент", "Invalid argument"},
    {ENFILE, "u sistemu je otvoreno previše fajlova", "у систему је отворено превише фајлова",
     "Too many open files in system"},
    {EMFILE, "otvoreno je previše fajlova", "отворено је превише фајлова", "Too many open files"},
    {ETXTBSY, "fajl je zauzet", "фајл је заузет", "Text file busy"},
    {EFBIG, "fajl je prevelik", "фајл је превелик", "File too large"},
    {ENOSPC, "na disku nema mesta", "на диску нема места", "No space left on device"},
    {ESPIPE, "u fajlu se ne može premeštati", "у фајлу се не може премештати", "Illegal seek"},
    {EROFS, "sistem fajlova je samo za čitanje", "систем фајлова је само за читање",
     "Read-only file system"},
    {EMLINK, "previše veza", "превише веза", "Too many links"},
    {EPIPE, "prekinuta cev", "прекинута цев", "Broken pipe"},
    {ENAMETOOLONG, "ime fajla je predugačko", "име фајла је предугачко", "File name too long"},
    {ENOLCK, "nema slobodnih zaključavanja", "нема слободних закључавања", "No locks available"},
    {ENOTEMPTY, "fascikla nije prazna", "фасцикла није празна", "Directory not empty"},
    {ELOOP, "previše nivoa simboličkih veza", "превише нивоа симболичких веза",
     "Too many levels of symbolic links"},
    {EOVERFLOW, "vrednost je prevelika za tip podatka", "вредност је превелика за тип податка",
     "Value too large for defined data type"},
    {EOPNOTSUPP, "operacija nije podržana", "операција није подржана", "Operation not supported"},
    {ETIMEDOUT, "vreme veze je isteklo", "време везе је истекло", "Connection timed out"},
    {ESTALE, "zastareo opisnik fajla", "застарео описник фајла", "Stale file handle"},
    {EDQUOT, "kvota diska je prekoračena", "квота диска је прекорачена", "Disk quota exceeded"},
});

// Finds the row by a linear search. A number without a row marks the test as failed but still
// returns a reference, to a static row that outlives the call, so the caller can go on to its
// other cases.
const Razlog& Nadji(int broj) {
    for (const Razlog& razlog : Razlozi) {
        if (razlog.broj == broj) {
            return razlog;
        }
    }
    static const Razlog nepoznat{0, "", "", ""};
    ADD_FAILURE() << "no reason for " << broj;
    return nepoznat;
}

// The reason in each language; the test's checks under each one.
void USvakomJeziku(const std::function<void(Jezik, const char* ocekivan, const Razlog&)>& proveri,
                   const Razlog& razlog) {
    Prevodilac prevodilac;
    for (const Jezik jezik : {Jezik::SrLatn, Jezik::SrCyrl, Jezik::En}) {
        // The language has to be set before proveri runs, because the functions checked there take
        // no language and answer in the one in force.
        prevodilac.Postavi(jezik);
        const char* ocekivan = jezik == Jezik::SrLatn   ? razlog.latinica
                               : jezik == Jezik::SrCyrl ? razlog.cirilica
                                                        : razlog.engleski;
        proveri(jezik, ocekivan, razlog);
    }
}

TEST(RazlogSistema, EveryNumberHasTheProgramsWordsInEachLanguage) {
    // Two ways in must end in the same words: from the number, and from the strerror text, which
    // has to be recognised first. For ENOENT in Serbian Latin both give "nema takvog fajla ili
    // fascikle".
    for (const Razlog& razlog : Razlozi) {
        SCOPED_TRACE(razlog.broj);
        USvakomJeziku(
            [](Jezik, const char* ocekivan, const Razlog& r) {
                EXPECT_EQ(prevodi::RazlogSistema(r.broj), QString::fromUtf8(ocekivan));
                // The system's own text for it, as Qt's files pass it on.
                EXPECT_EQ(prevodi::PrevediRazlog(QString::fromLocal8Bit(std::strerror(r.broj))),
                          QString::fromUtf8(ocekivan));
            },
            razlog);
    }
}

TEST(RazlogSistema, AnUnforeseenNumberIsNamedByItsNumber) {
    // EHOSTUNREACH is 113 on Linux and has no row in the table, so the expected words carry the
    // number itself.
    const Razlog nepoznat{EHOSTUNREACH, "nepoznata greška sistema (113)",
                          "непозната грешка система (113)", "unknown system error (113)"};
    USvakomJeziku(
        [](Jezik, const char* ocekivan, const Razlog& r) {
            EXPECT_EQ(prevodi::RazlogSistema(r.broj), QString::fromUtf8(ocekivan));
            EXPECT_EQ(prevodi::PrevediRazlog(QString::fromLocal8Bit(std::strerror(r.broj))),
                      QString::fromUtf8(ocekivan));
        },
        nepoznat);
    Prevodilac prevodilac(Jezik::En);
    // No Linux error has the number 300, so the C library can only say "Unknown error 300". The
    // number must survive both from the integer and from that text.
    EXPECT_EQ(prevodi::RazlogSistema(300), QStringLiteral("unknown system error (300)"));
    EXPECT_EQ(prevodi::PrevediRazlog(QStringLiteral("Unknown error 300")),
              QStringLiteral("unknown system error (300)"));
    // A text that is no system's reason is no reason to show.
    EXPECT_EQ(prevodi::BrojRazloga(QStringLiteral("disk full")), 0);
}

TEST(RazlogSistema, QtsOwnWordsAreTheNumbersTheyStandFor) {
    EXPECT_EQ(prevodi::BrojRazloga(QStringLiteral("Permission denied")), EACCES);
    EXPECT_EQ(prevodi::BrojRazloga(QStringLiteral("Too many open files")), EMFILE);
    // Qt words these two itself instead of passing on the system's text. The second has a file
    // name in the middle, so it cannot be matched as one fixed string.
    EXPECT_EQ(prevodi::BrojRazloga(QStringLiteral("Filename refers to a directory")), EISDIR);
    EXPECT_EQ(prevodi::BrojRazloga(QStringLiteral("Existing file /a/b.csv is not writable")),
              EACCES);
}

// What a failed write or read says, as Qt or the C library gives it.
struct Neuspeh {
    int broj;
    // Empty when the operation did not fail, which the final loop treats as an error of the test's
    // setup.
    QString razlog;
};

// The reason is read where the write fails: a commit after a failed write
// forgets it.
QString Sacuvaj(const QString& ime, const QByteArray& sadrzaj = "sadrzaj\n") {
    QSaveFile fajl(ime);
    // Unbuffered sends the bytes to the system at once, so a refusal such as EFBIG shows in
    // write() and not first in commit(). A short count is taken as a failure just like -1.
    if (!fajl.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        fajl.write(sadrzaj) != sadrzaj.size()) {
        return fajl.errorString();
    }
    return fajl.commit() ? QString() : fajl.errorString();
}

// Returns the system's reason, or an empty string on success. Opening alone is not enough: Linux
// lets a directory be opened with "rb" and gives EISDIR only on the read, so one byte is read too.
// A stream opened with "wb" cannot be read, so that mode suits only paths where the open itself
// should fail.
QString Otvori(const QString& ime, const char* nacin) {
    std::FILE* fajl = std::fopen(QFile::encodeName(ime).constData(), nacin);
    if (fajl == nullptr) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    char bajt = 0;
    // An empty file is no failure: fread returns 0 there, but ferror stays 0.
    const bool procitan = std::fread(&bajt, 1, 1, fajl) == 1 || std::ferror(fajl) == 0;
    // Kept before fclose, which may change errno.
    const int greska = errno;
    (void)std::fclose(fajl);
    return procitan ? QString() : QString::fromLocal8Bit(std::strerror(greska));
}

// A file made to fail each way a test can make it: the reason the system
// or Qt gave is the program's own in each language.
TEST(RazlogSistema, AFileThatFailsSaysWhyInTheLanguage) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fajl = folder.filePath(QStringLiteral("fajl.csv"));
    ASSERT_EQ(Sacuvaj(fajl), QString());
    const QString petlja = folder.filePath(QStringLiteral("petlja"));
    // A link that points to itself never resolves, so following it ends in ELOOP.
    ASSERT_TRUE(QFile::link(petlja, petlja));

    // sysfs takes no new file, from root either: it refuses one, or, where
    // it is mounted read-only (a container's), the mount does.
    const int sysfs = access("/sys", W_OK) != 0 && errno == EROFS ? EROFS : EACCES;
    // Each entry pairs the expected number with the text caught as the operation fails. fajl.csv
    // is a plain file, so using it as a folder gives ENOTDIR, and a name of 300 letters is over
    // the 255 bytes Linux file systems commonly allow.
    std::vector<Neuspeh> neuspesi{
        {ENOENT, Sacuvaj(folder.filePath(QStringLiteral("nema/ocene.csv")))},
        {ENOENT, Otvori(folder.filePath(QStringLiteral("nema.csv")), "rb")},
        {ENOTDIR, Sacuvaj(fajl + QStringLiteral("/ocene.csv"))},
        {ENOTDIR, Otvori(fajl + QStringLiteral("/rad.csv"), "rb")},
        {EISDIR, Sacuvaj(folder.path())},
        {EISDIR, Otvori(folder.path(), "rb")},
        {ENAMETOOLONG, Sacuvaj(folder.filePath(QString(300, u'a')))},
        {ELOOP, Sacuvaj(petlja + QStringLiteral("/ocene.csv"))},
        {ELOOP, Otvori(petlja, "rb")},
        {sysfs, Otvori(QStringLiteral("/sys/aritmetika.csv"), "wb")},
    };
    {
        // A device that is always full.
        QFile pun(QStringLiteral("/dev/full"));
        // The open succeeds and only the write fails. With buffering, the one byte could wait in
        // QFile's buffer and write() would report success.
        ASSERT_TRUE(pun.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(pun.write("x"), -1);
        neuspesi.push_back({ENOSPC, pun.errorString()});
    }
    {
        // A file larger than the process may write; the signal that would
        // end it ignored, as the write's error is what is tested.
        rlimit granica{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &granica), 0);
        // Only the soft limit drops to 0. The hard limit keeps its value, because an unprivileged
        // process could not raise it again to restore the old setting.
        const rlimit mala{0, granica.rlim_max};
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &mala), 0);
        neuspesi.push_back({EFBIG, Sacuvaj(folder.filePath(QStringLiteral("velik.csv")))});
        // The limit and the signal's handling belong to the whole process, so both are put back
        // before anything else writes a file. The limit goes first, while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &granica);
        std::signal(SIGXFSZ, signal);
    }
    {
        // A pipe no one reads.
        std::array<int, 2> cev{};
        ASSERT_EQ(pipe(cev.data()), 0);
        // With the only read end closed, the write below fails with EPIPE. SIGPIPE has to be
        // ignored by then, since its default action ends the process.
        close(cev[0]);
        const auto signal = std::signal(SIGPIPE, SIG_IGN);
        const bool upisan = write(cev[1], "x", 1) == 1;
        // Taken right after the write, as the calls to signal and close may change errno.
        const int greska = errno;
        std::signal(SIGPIPE, signal);
        close(cev[1]);
        neuspesi.push_back(
            {EPIPE, upisan ? QString() : QString::fromLocal8Bit(std::strerror(greska))});
    }
    // The checks start only when all the failures are collected and the limit and signals are back
    // as they were. Each text must first give its number, and then the words of that number's row
    // in each language.
    for (const Neuspeh& neuspeh : neuspesi) {
        SCOPED_TRACE(neuspeh.broj);
        SCOPED_TRACE(neuspeh.razlog.toStdString());
        ASSERT_FALSE(neuspeh.razlog.isEmpty()) << "the file did not fail";
        EXPECT_EQ(prevodi::BrojRazloga(neuspeh.razlog), neuspeh.broj);
        USvakomJeziku(
            [&](Jezik, const char* ocekivan, const Razlog&) {
                EXPECT_EQ(prevodi::PrevediRazlog(neuspeh.razlog), QString::fromUtf8(ocekivan));
            },
            Nadji(neuspeh.broj));
    }
}

}  // namespace
