#pragma once

// A small file system of the test's own (a tmpfs it mounts), filled to the
// last byte or to a few pages, for what a write does on a full disk. Root
// mounts it where the test runs (in CI); anyone else runs the test again in
// a namespace of its own with `unshare -rm`, where it is root, and the
// test passes when that run passes.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

class PunDisk {
public:
    // The test runs again in its own namespace when it cannot mount here;
    // true when that run took its place (the test body then has nothing
    // more to do).
    [[nodiscard]] static bool UDrugomProstoru() {
        if (::geteuid() == 0) {
            return false;
        }
        if (qEnvironmentVariableIsSet(Oznaka)) {
            ADD_FAILURE() << "not root in the namespace unshare -rm made";
            return true;
        }
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QProcess proces;
        QProcessEnvironment okruzenje = QProcessEnvironment::systemEnvironment();
        okruzenje.insert(QString::fromLatin1(Oznaka), QStringLiteral("1"));
        proces.setProcessEnvironment(okruzenje);
        proces.setProcessChannelMode(QProcess::ForwardedChannels);
        std::string program(4096, '\0');
        const ssize_t duzina = ::readlink("/proc/self/exe", program.data(), program.size());
        program.resize(static_cast<std::size_t>(std::max<ssize_t>(duzina, 0)));
        proces.start(QStringLiteral("unshare"),
                     {QStringLiteral("-rm"), QString::fromStdString(program),
                      QStringLiteral("--gtest_filter=%1.%2")
                          .arg(QString::fromLatin1(test->test_suite_name()),
                               QString::fromLatin1(test->name()))});
        if (!proces.waitForStarted()) {
            ADD_FAILURE() << "unshare (util-linux) is needed to mount a file system as a user";
            return true;
        }
        EXPECT_TRUE(proces.waitForFinished(300000));
        EXPECT_EQ(proces.exitCode(), 0) << "the test in its own namespace failed";
        return true;
    }

    // Mounts a tmpfs of so many KiB.
    explicit PunDisk(int kib = 64) {
        EXPECT_TRUE(folder_.isValid());
        put_ = folder_.filePath(QStringLiteral("disk"));
        QDir().mkpath(put_);
        const std::string opcije = "size=" + std::to_string(kib) + "k,mode=0777";
        montiran_ =
            ::mount("tmpfs", put_.toLocal8Bit().constData(), "tmpfs", 0, opcije.c_str()) == 0;
        EXPECT_TRUE(montiran_) << "mount: " << std::strerror(errno);
    }
    ~PunDisk() {
        if (montiran_) {
            (void)::umount2(put_.toLocal8Bit().constData(), MNT_DETACH);
        }
    }
    PunDisk(const PunDisk&) = delete;
    PunDisk& operator=(const PunDisk&) = delete;

    [[nodiscard]] QString Put(const QString& ime) const { return put_ + u'/' + ime; }
    [[nodiscard]] bool Montiran() const { return montiran_; }

    // Fills the disk with a file of its own, then gives back so many
    // bytes (whole pages) of it.
    void Napuni(std::size_t slobodno = 0) const {
        const QByteArray ime = Put(QStringLiteral(".punjenje")).toLocal8Bit();
        std::FILE* fajl = std::fopen(ime.constData(), "wb");
        ASSERT_NE(fajl, nullptr);
        const std::string komad(4096, 'x');
        long upisano = 0;
        while (std::fwrite(komad.data(), 1, komad.size(), fajl) == komad.size() &&
               std::fflush(fajl) == 0) {
            upisano += static_cast<long>(komad.size());
        }
        std::clearerr(fajl);
        (void)std::fclose(fajl);
        ASSERT_EQ(::truncate(ime.constData(), std::max(0L, upisano - static_cast<long>(slobodno))),
                  0);
    }

    // The files of the disk, hidden ones too, the filler left out.
    [[nodiscard]] QStringList Fajlovi() const {
        QStringList fajlovi =
            QDir(put_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        fajlovi.removeAll(QStringLiteral(".punjenje"));
        return fajlovi;
    }

private:
    static constexpr const char* Oznaka = "ARITMETIKA_PUN_DISK";
    QTemporaryDir folder_;
    QString put_;
    bool montiran_ = false;
};
