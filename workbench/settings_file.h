#pragma once
// The settings file as an entry of the file system, which a hostile or
// careless environment may have turned into a FIFO, a link to a device, a
// huge file or a locked one, or beside which a broken-off write may have left
// its temporary file.

#include <QString>
#include <string_view>

class QFile;

namespace kx {
inline namespace KX_REAL_NAMESPACE {

// Opens the file for reading only when it is a regular file or a link to one;
// a FIFO, a device or a directory is not opened, and nothing waits for a
// writer of a FIFO put in its place meanwhile.
bool open_regular_file(QFile& file, const QString& path);

// What writing `path` replaces: the path with its links followed, as the
// atomic write follows them.
QString replaced_path(const QString& path);

// The old file that a write of `path` replaces: whether it may be replaced,
// and what the new file keeps of it.
class ReplacedFile {
  public:
    explicit ReplacedFile(const QString& path);

    // False when something other than a regular file stands there, or a
    // regular file whose write permission bits are all off: such a file is
    // left as it is, whoever runs the program.
    bool may_replace() const { return may_replace_; }

    // Gives the open new file the old one's mode, and its owner and group as
    // far as the process may; nothing when there was no old file.
    void pass_attributes_to(int new_file) const;

  private:
    bool exists_ = false;
    bool may_replace_ = true;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
};

// Forces the data written to the open file onto the disk. False when the disk
// reports an error; a file system without syncing counts as done.
bool sync_to_disk(int file);

// Removes what an interrupted atomic write of `path` left beside the file it
// replaces: regular files named like it with a point and six letters appended
// (the temporary name of QSaveFile) whose first line is `tag`.
void remove_write_leftovers(const QString& path, std::string_view tag);

} // namespace KX_REAL_NAMESPACE
} // namespace kx
