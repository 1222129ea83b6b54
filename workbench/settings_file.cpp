#include "workbench/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx {
inline namespace KX_REAL_NAMESPACE {

namespace {

// A descriptor of the regular file at `name`, or -1. The type is checked
// before opening, so that no device is opened, and again on the open file;
// O_NONBLOCK keeps the open from waiting when a FIFO has been put there in
// between (reads of a regular file do not block either way).
int open_regular(const QByteArray& name, bool follow_links) {
    struct stat info {};
    const int found =
        follow_links ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (found != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
    const int file = ::open(name.constData(), flags);
    if (file < 0)
        return -1;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return -1;
    }
    return file;
}

bool open_descriptor(QFile& file, int descriptor) {
    if (descriptor < 0)
        return false;
    if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(descriptor);
    return false;
}

// QSaveFile names its temporary file after the target with a point and six
// random ASCII letters appended.
bool is_temporary_suffix(QStringView suffix) {
    constexpr qsizetype random_letters = 6;
    if (suffix.size() != random_letters)
        return false;
    for (QChar c : suffix)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

bool starts_with_tag_line(const QString& path, std::string_view tag) {
    QFile file;
    if (!open_descriptor(file, open_regular(QFile::encodeName(path), false)))
        return false;
    const QByteArray tag_line = QByteArray(tag.data(), qsizetype(tag.size())) + "\r\n";
    return file.read(tag_line.size()) == tag_line;
}

} // namespace

bool open_regular_file(QFile& file, const QString& path) {
    return open_descriptor(file, open_regular(QFile::encodeName(path), true));
}

QString replaced_path(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.filePath();
}

ReplacedFile::ReplacedFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return;
    exists_ = true;
    constexpr mode_t any_write = S_IWUSR | S_IWGRP | S_IWOTH;
    may_replace_ = S_ISREG(info.st_mode) && (info.st_mode & any_write) != 0;
    mode_ = info.st_mode & 0777;
    owner_ = info.st_uid;
    group_ = info.st_gid;
}

void ReplacedFile::pass_attributes_to(int new_file) const {
    if (!exists_)
        return;
    // Only a privileged process may give a file away; where it may not, the
    // new file stays the writer's.
    [[maybe_unused]] const int owned = ::fchown(new_file, owner_, group_);
    [[maybe_unused]] const int moded = ::fchmod(new_file, mode_);
}

bool sync_to_disk(int file) {
    int result = 0;
    do
        result = ::fsync(file);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

void remove_write_leftovers(const QString& path, std::string_view tag) {
    const QFileInfo target(replaced_path(path));
    const QString prefix = target.fileName() + u'.';
    QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !is_temporary_suffix(QStringView(name).mid(prefix.size())))
            continue;
        const QString leftover = folder.filePath(name);
        if (starts_with_tag_line(leftover, tag))
            QFile::remove(leftover);
    }
}

} // namespace KX_REAL_NAMESPACE
} // namespace kx
