// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Making files fail for real in tests: a tiny file system that can fill up or be made
// read-only, a limit on file sizes, and file modes that hold even for root.
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// A tiny file system of its own, where running out of room or being read-only is real. Only
// a user allowed to mount (root, as in CI) gets one; the tests that need it skip otherwise.
class ScratchMount {
public:
    ScratchMount(const QString &where, const QByteArray &options) : m_path(where) {
        QDir().mkpath(where);
        m_mounted = ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~ScratchMount() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;
    bool mounted() const { return m_mounted; }
    bool makeReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

// Files may grow to this many bytes while it lives: writing past it fails, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
};

// While it lives, this thread runs without the given powers of root (CAP_CHOWN, say), as a
// user without them would; they are taken up again at the end. holds() is false where they
// could not be put aside, or the thread is no root (and has none of them anyway).
class PowersAside {
public:
    explicit PowersAside(std::initializer_list<int> powers) {
        if (::geteuid() != 0)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_old) != 0)
            return;
        __user_cap_data_struct now[2];
        std::memcpy(now, m_old, sizeof now);
        for (const int power : powers)
            now[power / 32].effective &= ~(1u << (power % 32));
        m_dropped = ::syscall(SYS_capset, &header, now) == 0;
    }
    ~PowersAside() {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, m_old);
    }
    PowersAside(const PowersAside &) = delete;
    PowersAside &operator=(const PowersAside &) = delete;
    bool holds() const { return m_dropped; }

private:
    __user_cap_data_struct m_old[2]{};
    bool m_dropped = false;
};

// While it lives, file modes hold for this thread even when it runs as root: the powers to
// pass over them are put aside (and taken up again at the end). Then a folder of mode 0555
// cannot be written, as for any other user.
class ModesHold {
public:
    ModesHold() {
        if (::geteuid() != 0) {
            m_holds = true; // they hold already
            return;
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, m_old) != 0)
            return;
        __user_cap_data_struct now[2];
        std::memcpy(now, m_old, sizeof now);
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            now[power / 32].effective &= ~(1u << (power % 32));
        m_holds = m_dropped = ::syscall(SYS_capset, &header, now) == 0;
    }
    ~ModesHold() {
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        ::syscall(SYS_capset, &header, m_old);
    }
    ModesHold(const ModesHold &) = delete;
    ModesHold &operator=(const ModesHold &) = delete;
    bool holds() const { return m_holds; }

private:
    __user_cap_data_struct m_old[2]{};
    bool m_dropped = false;
    bool m_holds = false;
};
